/*
 * Writes what a media player needs besides its component clips: the skin images, the video holder
 * clip and the asset table naming them all. MarkUsedMediaPlayerStyles comes first, since the other
 * style passes go by the m_bUsed flags it sets. WriteMediaPlayerSkins and WriteMediaPlayerExports
 * each count skin ids from kFirstSkinId on their own, so the flags, styles and image lists must
 * not change between the two. The holder's id and the clips' ids are read from the document, so
 * the table has to be written after those clips.
 */
#include "export/swf/MediaPlayerExports.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "document/LibraryItems.h"
#include "document/SwfWriterSinks.h"
#include "document/ZevDoc.h"
#include "export/swf/BitmapTags.h"
#include "export/swf/SwfMovieExport.h"
#include "export/swf/SwfMovieWriter.h"
#include "format/swf/ExportSwf.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/MovieTree.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/component/ComponentSkins.h"
#include "platform/FileSystem.h"
#include "platform/StoredFolder.h"

namespace {

// The document writes its built-in clips through this.
class CPreviewSpriteSink : public CSpriteExportSink {
public:
    CPreviewSpriteSink(CSwfMovieWriter& body, int& nextId) : m_Body(body), m_NextId(nextId) {}
    // The first argument is ignored: the sprite is written with the export's own running id, which
    // is held by reference so that the caller sees it move on.
    int ExportAsSprite(CZevMovie& movie, int /*a*/, int b, int c, int d) override
    {
        // Only the first failure is kept. From then on the answer stays 0, even if a later sprite
        // is written well.
        if (SwfStatus written = m_Body.ExportAsSprite(movie, m_NextId, b, c, d); !written && m_Status)
            m_Status = std::move(written);
        return m_Status ? 1 : 0;
    }
    // The document answers 1 or 0; the cause stays here.
    const SwfStatus& Status() const { return m_Status; }

private:
    CSwfMovieWriter& m_Body;
    int& m_NextId;
    SwfStatus m_Status;
};

}  // namespace

void WriteMediaPlayerExports(CExportSwf& writer, CZevDoc& doc)
{
    std::vector<std::pair<int, std::string>> entries;
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i) {
        CLibMovieClip* clip = doc.GetLibMovieClip(i);
        CZevMovie* movie = clip && clip->m_IsComponent ? clip->GetMovie() : nullptr;
        std::string name;
        if (movie)
            movie->GetLinkageOrClassName(name, doc);
        // An id of 0 means the clip has no character in this movie, and a table entry for it would
        // name nothing. An ActionScript 3 document also requires the clip's export flag.
        if (movie && !name.empty() && (!doc.IsAS3() || movie->m_Exported) && movie->GetSwfCharacterId() != 0)
            entries.emplace_back(movie->GetSwfCharacterId(), name);
    }
    // Must step exactly as in WriteMediaPlayerSkins, one id per image of each used style. If the
    // first used style has 3 images, they take 17000 to 17002 and the next style starts at 17003.
    int skinId = kFirstSkinId;
    for (int i = 0; i < doc.GetMediaPlayerStyleCount(); ++i) {
        const CMediaPlayerStyle* style = doc.GetMediaPlayerStyle(i);
        if (!style || !style->m_bUsed)
            continue;
        for (int n = 0; n < style->GetImageCount(); ++n) {
            std::string file;
            style->GetImage(n, file);
            entries.emplace_back(skinId++, SkinExportName(style->m_Name, file));
        }
    }
    if (doc.m_VideoHolderId > 0)
        entries.emplace_back(doc.m_VideoHolderId, "VC8_VideoHolder");
    WriteExportAssetsTag(writer, entries);
}

void MarkUsedMediaPlayerStyles(CZevDoc& doc, const CZevMovie& movie)
{
    std::vector<std::string> used;
    // Both parent lists are searched, since a player may sit in either. A style noted twice does
    // no harm, as the names are only looked up.
    auto note = [&used](CZevMovie& m) {
        for (const auto* list : {&m.m_ShapeParents, &m.m_SymbolGlyphParents})
            for (int i = 0; i < list->GetSize(); ++i)
                if (const auto* player = dynamic_cast<const CShapeComponent*>(list->GetAt(i));
                    player && player->IsMediaPlayer())
                    used.push_back(player->KindValue("$st$"));
    };
    movie_tree::ForEachMovie(movie, note);
    // Library clips are walked as well, because a player inside a clip may not be reachable from
    // the movie's own tree.
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (const CLibMovieClip* clip = doc.GetLibMovieClip(i); clip && clip->GetMovie())
            movie_tree::ForEachMovie(*clip->GetMovie(), note);
    for (int i = 0; i < doc.GetMediaPlayerStyleCount(); ++i)
        if (CMediaPlayerStyle* style = doc.GetMediaPlayerStyle(i))
            style->m_bUsed = std::find(used.begin(), used.end(), style->m_Name) != used.end() ? 1 : 0;
}

std::vector<SwfSkinStyle> UsedSkinStyles(const CZevDoc& doc)
{
    std::vector<SwfSkinStyle> styles;
    for (int i = 0; i < doc.GetMediaPlayerStyleCount(); ++i)
        if (const CMediaPlayerStyle* style = doc.GetMediaPlayerStyle(i); style && style->m_bUsed) {
            SwfSkinStyle& kept = styles.emplace_back();
            kept.name = style->m_Name;
            kept.used = true;
            // GetImage fills the string just added to the list, so the files keep the order in
            // which the style numbers its images.
            for (int n = 0; n < style->GetImageCount(); ++n)
                style->GetImage(n, kept.files.emplace_back());
        }
    return styles;
}

SwfStatus WriteMediaPlayerSkins(CExportSwf& writer, CZevDoc& doc)
{
    int skinId = kFirstSkinId;
    // The stored quality is forced into the range 1 to 100: 0 becomes 1 and 150 becomes 100.
    const int quality = std::clamp(static_cast<int>(doc.m_AdvancedJpegQuality), 1, 100);
    for (int i = 0; i < doc.GetMediaPlayerStyleCount(); ++i) {
        const CMediaPlayerStyle* style = doc.GetMediaPlayerStyle(i);
        if (!style || !style->m_bUsed)
            continue;
        for (int n = 0; n < style->GetImageCount(); ++n) {
            std::string file;
            style->GetImage(n, file);
            std::error_code ec;
            // The style folders are read as stored paths, as the user's own.
            if (!std::filesystem::is_regular_file(platform::MapPath(file), ec))
                return SwfStatus::Failure("Can't find media player skin image " + platform::ShownPathOf(file));
            CDavBitmap picture(file);
            picture.ReadOnFirstUse(doc);
            const SwfBitmapData data = MakeSwfBitmap(picture);
            // The load flag alone is not enough: a picture also needs a positive size and pixels
            // in one of its two forms, direct or colour-mapped.
            if (picture.m_LoadFailed || data.Width <= 0 || data.Height <= 0 ||
                (data.Pixels.empty() && data.ColorMapped.empty()))
                return SwfStatus::Failure({});
            const int id = skinId++;
            // The order of the cases matters. A colour-mapped picture goes out lossless whatever
            // the style says. With alpha, m_nArgb picks the lossless form, otherwise JPEG3 carries
            // the alpha beside the JPEG data. Only a picture without alpha reaches JPEG2.
            if (!data.ColorMapped.empty())
                writer.WriteDefineBitsLossless(id, data);
            else if (data.HasAlpha && style->m_nArgb)
                writer.WriteDefineBitsLossless2(id, data);
            else if (data.HasAlpha)
                writer.WriteDefineBitsJPEG3(id, data.Width, data.Height, data.Pixels, quality, data.Alpha);
            else
                writer.WriteDefineBitsJpeg2(id, data.Width, data.Height, data.Pixels, quality);
            // Asked after every image, so that a writer failure stops the run at the picture that
            // caused it.
            if (SwfStatus written = WriterStatus(writer); !written)
                return written;
        }
    }
    return {};
}

SwfStatus WriteMediaPlayerPreviewMedia(CSwfMovieWriter& body, CExportSwf& writer, CZevDoc& doc, int& nextId)
{
    if (SwfStatus written = WriteMediaPlayerSkins(writer, doc); !written)
        return written;
    return WriteVideoHolderClip(body, doc, nextId);
}

SwfStatus WriteVideoHolderClip(CSwfMovieWriter& body, CZevDoc& doc, int& nextId)
{
    CPreviewSpriteSink sink(body, nextId);
    if (!doc.WriteVideoHolder(0, 0, 0, 0, sink))
        return sink.Status() ? SwfStatus::Failure({}) : sink.Status();
    return {};
}
