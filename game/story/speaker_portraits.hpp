#pragma once

#include <string>

#include "game/core/game_types.hpp"
#include "game/story/event_control.hpp"

// Which of EventControl's portraits a speaker's line shows. The dialogue tables name the
// speakers in their own language ("엄마", "Mom", "お母さん"), so the name is looked up among
// the names of the display language only: an English name in a Korean table matches nothing.
using PortraitField = EventControl::Portrait EventControl::*;

// The portrait for `speaker` with expression `face`, or nullptr where the line keeps the
// portrait already on screen: a name no row knows (a narrator), an expression the speaker
// has no picture for (a sad ghost), or a language outside the three.
PortraitField SpeakerPortrait(Country country, const std::string& speaker, Face face);

// The house's three toy dolls, by the name they speak under.
enum class HouseDoll { None, Bear, Rabbit, Fox };
HouseDoll SpeakingDoll(Country country, const std::string& speaker);
