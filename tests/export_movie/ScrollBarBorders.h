// Two text fields' scroll bars, one with no borders and one with borders of
// a pixel, and the check of their knob and track shapes in a parsed movie.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "model/shape/text/ShapeText.h"

struct ScrollBarBorderCase {
    const char* name;
    int border;
    nlohmann::json knob, track;
    int knobY;
};

// The knob's outline and the track shrink by a pixel only with a border,
// and a track border shortens the knob's travel.
inline const ScrollBarBorderCase kScrollBarBorderCases[] = {
    {"bare", 0, {{"xMin", -120}, {"xMax", 120}, {"yMin", -120}, {"yMax", 120}},
     {{"xMin", -120}, {"xMax", 120}, {"yMin", -1980}, {"yMax", 1980}}, -93 * 20},
    {"framed", 1, {{"xMin", -130}, {"xMax", 110}, {"yMin", -130}, {"yMax", 110}},
     {{"xMin", -130}, {"xMax", 110}, {"yMin", -1990}, {"yMax", 1970}}, -92 * 20},
};

// Gives each field its case's name and borders.
inline void SetScrollBarBorders(CTextField& field, const ScrollBarBorderCase& c)
{
    field.SetName(c.name);
    field.m_ScrollSpecs.sliderBorderWidth = c.border;
    field.m_ScrollSpecs.trackBorderWidth = c.border;
}

inline void ExpectScrollBarBorders(const nlohmann::json& tags)
{
    std::map<int, nlohmann::json> bounds;
    std::map<std::string, int> bars;
    std::map<int, int> knobY;
    for (const auto& tag : tags) {
        if (tag["type"] == "DefineShape")
            bounds[tag["id"].get<int>()] = tag["bounds"];
        if (tag.value("name", "").ends_with("sbar"))
            bars[tag["name"].get<std::string>()] = tag["characterId"].get<int>();
        if (tag["type"] == "DefineSprite")
            for (const auto& inner : tag["tags"])
                if (inner.value("name", "") == "slider")
                    knobY[tag["id"].get<int>()] = inner["matrix"]["translateY"].get<int>();
    }
    for (const auto& c : kScrollBarBorderCases) {
        SCOPED_TRACE(c.name);
        // The bar's six ids end with its clip: knob, hit area, button,
        // knob clip, track.
        const int bar = bars[std::string(c.name) + "sbar"];
        ASSERT_GT(bar, 5);
        EXPECT_EQ(bounds[bar - 5], c.knob);
        EXPECT_EQ(bounds[bar - 1], c.track);
        EXPECT_EQ(knobY[bar], c.knobY);
    }
}
