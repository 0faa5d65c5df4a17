/*
 * Stands in for a real renderer in tests: each drawing call is appended to a public list that a
 * test reads afterwards. Calls keep their order within a list, but nothing records the order
 * between lists, and clip changes leave no trace.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"

namespace rendertest {

// A renderer that keeps every call instead of drawing, so tests can read what a frame drew
// and in which order.
class RecordingRenderer final : public engine::Renderer {
public:
    struct Triangles {
        engine::TextureId texture;
        std::vector<engine::Vertex> vertices;
    };
    struct Text {
        std::string text;
        engine::Rect box;
        float size = 0;
    };

    void Clear(engine::Color color) override { clears.push_back(color); }
    engine::TextureId LoadTexture(const std::string& file) override {
        // Ids count up from 1 in order of first loading, and a repeated file gets its first id
        // back: loading a, b, a gives 1, 2, 1.
        auto [it, added] = files.emplace(file, static_cast<int>(files.size()) + 1);
        return it->second;
    }
    engine::Vector2 TextureSize(engine::TextureId) const override { return {}; }
    void DrawTriangles(engine::TextureId texture, std::span<const engine::Vertex> vertices,
                       std::span<const int>) override {
        // The vertices are copied because a span does not own them; the indices are dropped.
        triangles.push_back({texture, {vertices.begin(), vertices.end()}});
    }
    void DrawText(std::string_view text, engine::Rect box,
                  const engine::TextStyle& style) override {
        texts.push_back({std::string(text), box, style.size});
    }
    engine::Vector2 MeasureText(std::string_view, float, float) override { return {}; }
    void SetClip(std::optional<engine::Rect>) override {}
    void SetBlendMode(engine::BlendMode mode) override { blends.push_back(mode); }

    std::vector<engine::Color> clears;
    std::map<std::string, engine::TextureId> files;
    std::vector<Triangles> triangles;
    std::vector<Text> texts;
    std::vector<engine::BlendMode> blends;
};

}  // namespace rendertest
