// Animated GIF files written by the program itself through giflib, frame by
// frame as they are drawn: no picture files in between and no converter.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "render/image/Image.h"

namespace render {

// How the frames after the first are stored: whole; only the rectangle that
// changed (smallest file); or that rectangle with its unchanged pixels
// transparent (smaller still for scattered change). Every frame shows the
// same picture whichever is chosen.
enum class GifFrameStorage { Whole, ChangedArea, ChangedPixels };

class AnimatedGifWriter {
public:
    AnimatedGifWriter();
    ~AnimatedGifWriter();
    AnimatedGifWriter(const AnimatedGifWriter&) = delete;
    AnimatedGifWriter& operator=(const AnimatedGifWriter&) = delete;

    // Starts the file that replaces `target` when Finish succeeds (a link is
    // written through). `loops` is how many times the animation plays, 0 for
    // ever. False with Problem().
    bool Open(const std::filesystem::path& target, int width, int height, int loops, GifFrameStorage storage);
    // One frame of the size given to Open, shown for `delay` hundredths of a
    // second.
    bool AddFrame(const Image& frame, int delay);
    // Completes the file and puts it in place.
    bool Finish();
    // Leaves the target as it was.
    void Abandon();
    const std::string& Problem() const { return m_Problem; }

private:
    struct Gif;
    bool Fail(std::string problem);

    platform::ReplacingFile m_File;
    std::unique_ptr<Gif> m_Gif;
    int m_Width = 0, m_Height = 0;
    GifFrameStorage m_Storage = GifFrameStorage::Whole;
    // The last frame's pixels, for the rectangle that changed.
    std::vector<std::uint32_t> m_Previous;
    std::string m_Problem;
};

}  // namespace render
