// String-table entries the model shows. Each id answers the program's string
// table when it has the entry, else the text below.
#pragma once

#include <string>

enum : unsigned {
    IDS_NEGATIVE_SHAPE_PARENT_COUNT = 2031,
    IDS_NEGATIVE_BONES_PARENT_COUNT = 2032,
    IDS_NEGATIVE_GLYPH_HOLDER_COUNT = 2033,
    IDS_NEGATIVE_GLYPH_PARENT_COUNT = 2034,
    IDS_NEGATIVE_SHAPE_FONT_COUNT = 2035,
    IDS_NEGATIVE_SHAPE_BITMAP_COUNT = 2036,
    IDS_NEGATIVE_SOUND_COUNT = 2037,
    IDS_PARENT_NOT_UNIQUE = 2177,
    IDS_UNDO_NOT_ENABLED = 2178,
    IDS_REDO_NOT_ENABLED = 2179,
    IDS_NONE = 2275,
    IDS_INITIAL_EMPTY_MOD = 2279,
    IDS_KEY_FRAME_PREFIX = 2288,
    IDS_YES = 2356,
    IDS_DRAW_STEP = 2436,
    IDS_MAIN_MOVIE = 2557,
    IDS_FRAME_PREFIX = 2788,
    IDS_BLEND_NORMAL = 3765,  // to 3778 "Hardlight"
};

std::string ModelString(unsigned id);
