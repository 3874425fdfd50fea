/*
 * Embeds the pictures and sounds of a document's slide shows and records the ids they get.
 * WriteSlideShowMedia walks the shows once to learn whether the transitions picture is needed,
 * then again for images and again for sounds. The shows and the document call back into one
 * CSlideMediaWriter, which resolves paths, takes ids from the running counter and hands the data
 * to the SWF writer. A missing file only adds a message for the user and yields id 0, while a
 * writer failure is kept and returned at the end.
 */
#include "export/swf/SlideShowMedia.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "document/SwfWriterSinks.h"
#include "document/ZevDoc.h"
#include "export/swf/SwfExportSession.h"
#include "format/swf/ExportSwf.h"
#include "format/swf/SwfStatus.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/FileSystem.h"
#include "platform/StoredFolder.h"
#include "render/image/Image.h"

namespace slide_show_media {

// ForEachExportMovie gives each timeline once, so a show in a clip that is reachable by several
// ways is visited once. The cast also drops null entries.
template <class Visit>
void ForEachSlideShow(CZevDoc& doc, Visit visit)
{
    ForEachExportMovie(doc, [&](CZevMovie& movie) {
        for (int i = 0; i < movie.GetShapeParentCount(); ++i)
            if (auto* show = dynamic_cast<CShapeSlideShow*>(movie.GetShapeParent(i)))
                visit(*show);
    });
}

std::string Lower(std::string text)
{
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Returns the id a picture or sound was written under, or 0 when nothing usable was written. It
// holds references only, so the writer, document and message list must outlive it.
class CSlideMediaWriter : public CSlideMediaSink, public CSwfBitmapSink {
public:
    CSlideMediaWriter(CExportSwf& writer, CZevDoc& doc, std::vector<std::string>& told)
        : m_Writer(writer), m_Doc(doc), m_Told(told)
    {
    }

    int WriteSlideImage(const std::string& path, int& idCounter) override
    {
        const std::string resolved = m_Doc.ResolvePath(path);
        if (!Exists(resolved)) {
            m_Told.push_back("Can't find slide image " + platform::ShownPathOf(resolved));
            return 0;
        }
        // The counter moves before it is used: from 41 the picture gets 42. A missing file has
        // returned by now and takes no id, but an unreadable one uses its id up.
        const int id = ++idCounter & 0xFFFF;
        return WritePicture(resolved, id) ? id : 0;
    }

    int WriteSlideSound(const std::string& path, int& idCounter) override
    {
        const std::string resolved = m_Doc.ResolvePath(path);
        if (!Exists(resolved)) {
            m_Told.push_back("Can't find slide sound " + platform::ShownPathOf(resolved));
            return 0;
        }
        const int id = ++idCounter & 0xFFFF;
        const size_t dot = resolved.find_last_of('.');
        const std::string extension = dot == std::string::npos ? std::string() : Lower(resolved.substr(dot + 1));
        // Other kinds have no SWF form: the id stays used, nothing is written.
        int written = 0;
        if (extension == "wav")
            written = m_Writer.WriteDefineSoundWav(resolved, id, m_Doc.m_WavBits);
        else if (extension == "mp3")
            written = m_Writer.WriteDefineSoundMp3(resolved, id);
        // Keep runs first, so a writer failure is recorded even when nothing was written.
        return Keep(WriterStatus(m_Writer)) && written ? id : 0;
    }

    // The first failure of the writes made here: the slide shows are told
    // only that a picture or sound is missing, the export needs the cause.
    const SwfStatus& Status() const { return m_Status; }

    // The caller has chosen the id here, and a picture that can't be read gives false without a
    // message.
    bool WriteBitmapFile(const std::filesystem::path& path, int id) override
    {
        return WritePicture(path.string(), id);
    }

private:
    static bool Exists(const std::string& path)
    {
        // With an error code, a failing query counts as a missing file instead of throwing.
        std::error_code error;
        return !path.empty() && std::filesystem::is_regular_file(platform::MapPath(path), error);
    }

    // JPEG for an opaque picture, the lossless form (or JPEG with its alpha
    // plane, as the document chooses) for one with transparency.
    bool WritePicture(const std::string& path, int id)
    {
        render::Image image;
        // An unreadable or empty picture returns before the writer is touched, so m_Status stays
        // as it was and the export can go on.
        if (render::ReadImageFile(path, image) != render::kImageOk || image.width <= 0 || image.height <= 0)
            return false;
        SwfBitmapData data;
        data.Width = image.width;
        data.Height = image.height;
        data.Pixels.reserve(image.pixels.size());
        data.Alpha.reserve(image.pixels.size());
        for (const std::uint32_t argb : image.pixels) {
            // Swaps red and blue, so that red ends up in the low byte: 0xFF112233 becomes
            // 0x332211, with its alpha 0xFF stored apart at the same index.
            data.Pixels.push_back((argb >> 16 & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16);
            data.Alpha.push_back(static_cast<std::uint8_t>(argb >> 24));
            // One pixel below 0xFF is enough to send the whole picture down the transparent path.
            data.HasAlpha = data.HasAlpha || (argb >> 24) != 0xFF;
        }
        const int quality = std::clamp(static_cast<int>(m_Doc.m_JpegQuality), 1, 100);
        if (!data.HasAlpha)
            m_Writer.WriteDefineBitsJpeg2(id, data.Width, data.Height, data.Pixels, quality);
        else if (m_Doc.m_AdvancedQualityFlag)
            m_Writer.WriteDefineBitsJPEG3(id, data.Width, data.Height, data.Pixels, quality, data.Alpha);
        else
            m_Writer.WriteDefineBitsLossless2(id, data);
        return Keep(WriterStatus(m_Writer));
    }

    // Holds on to the first failure and answers for the whole run, not just the last write: once
    // one has failed, later pictures and sounds come back as 0 too.
    bool Keep(SwfStatus status)
    {
        if (!status && m_Status)
            m_Status = std::move(status);
        return m_Status.Ok();
    }

    CExportSwf& m_Writer;
    CZevDoc& m_Doc;
    std::vector<std::string>& m_Told;
    SwfStatus m_Status;
};

}  // namespace slide_show_media

using namespace slide_show_media;

SwfStatus WriteSlideShowMedia(CExportSwf& writer, CZevDoc& doc, int& nextId, std::vector<std::string>& told)
{
    bool shows = false;
    int needsBitmap = 0;
    ForEachSlideShow(doc, [&](CShapeSlideShow& show) {
        shows = true;
        show.NeedsTransitionBitmap(needsBitmap);
    });
    // Cleared up front, so an id from an earlier export does not linger when the picture is not
    // written this time.
    doc.m_TransitionsBitmapId = 0;
    CSlideMediaWriter media(writer, doc, told);
    if ((shows && needsBitmap) || doc.m_AdvancedExportFlag)
        if (!doc.WriteTransitionsBitmap(nextId, media))
            // The document has told a missing picture; one it could not read has no text.
            return media.Status() ? SwfStatus::Failure({}) : media.Status();
    int images = 0, sounds = 0;
    // All images of all shows come before the first sound, and the same counters are handed from
    // show to show.
    ForEachSlideShow(doc, [&](CShapeSlideShow& show) { show.ExportSlideImages(media, nextId, images); });
    ForEachSlideShow(doc, [&](CShapeSlideShow& show) { show.ExportSlideSounds(media, nextId, sounds); });
    return media.Status();
}

void AppendSlideAssetEntries(CZevDoc& doc, std::vector<std::pair<int, std::string>>& entries)
{
    ForEachSlideShow(doc, [&](CShapeSlideShow& show) { show.WriteSlideAssetEntries(entries); });
}
