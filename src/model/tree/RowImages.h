// The pictures of the object trees' rows: cells of one strip (bitmap
// kRowImageStrip, cells of 16 x 15 pixels), the same in the movie overview,
// the List of Objects and the group chooser. Each row kind names its cell.
#pragma once

namespace rowimage {

inline constexpr int kStrip = 4410;
inline constexpr int kWidth = 16, kHeight = 15;

enum : int {
    Button = 0,
    Text = 1,
    Image = 2,
    MovieClip = 3,
    Swf = 4,
    FlvVideo = 5,
    TextField = 6,
    KeyFrame = 10,
    Sounds = 11,
    Actions = 12,
    Objects = 13,
    Item = 14,  // an action, a sound, a drawn shape
    Group = 34,
    MainMovie = 35,
    PasteClipboard = 36,
    Document = 37,
    Scene = 40,
};

}  // namespace rowimage
