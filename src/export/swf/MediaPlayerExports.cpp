#include "export/swf/MediaPlayerExports.h"

#include <string>
#include <utility>
#include <vector>

#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "export/swf/SwfMovieExport.h"
#include "format/swf/ExportSwf.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentSkins.h"

void WriteMediaPlayerExports(CExportSwf& writer, CZevDoc& doc)
{
    std::vector<std::pair<int, std::string>> entries;
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i) {
        CLibMovieClip* clip = doc.GetLibMovieClip(i);
        CZevMovie* movie = clip && clip->m_IsComponent ? clip->GetMovie() : nullptr;
        std::string name;
        if (movie)
            movie->GetLinkageOrClassName(name, doc);
        if (movie && !name.empty() && (!doc.IsAS3() || movie->m_Exported) && movie->GetSwfCharacterId() != 0)
            entries.emplace_back(movie->GetSwfCharacterId(), name);
    }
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
