// The game library. Its components arrive subsystem by subsystem, each in its own folder.
namespace game {
// Keeps the library non-empty for the toolchain while the first subsystems are written.
[[maybe_unused]] constexpr int kSubsystems = 7;
}  // namespace game
