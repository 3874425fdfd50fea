#include "publish/SwfExportDriver.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "document/ZevDoc.h"
#include "effects/Preloaders.h"
#include "model/effect/HeldEffect.h"
#include "model/movie/MovieTree.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "publish/PageText.h"
#include "resource.h"

namespace publish {

int MainFrameCount(const CZevMovie& movie)
{
    long long total = 1;
    const CVKeyFrame* previous = nullptr;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (!frame || frame->IsGroup())
            continue;
        if (previous) {
            total += std::max(0, previous->GetTweens()) + 1;
        }
        previous = frame;
        if (total > kMaxSwfFrames * 4LL)
            break;
    }
    return static_cast<int>(std::min<long long>(total, kMaxSwfFrames * 4LL));
}

bool PurgeMovieTreeForExport(CZevMovie& movie)
{
    bool ok = true;
    movie_tree::ForEachMovie(movie, [&ok](CZevMovie& m) { ok = m.PurgeUnusedDefinitions() != 0 && ok; });
    return ok;
}

std::string MeasuringExportPath()
{
    return (platform::TempFolder() / "~temp2.swf").string();
}

SwfExportResult ExportSwf(CZevDoc& doc, const std::string& path, int finalExport, int writeToPath,
                          const SwfExportOptions& options)
{
    return ExportSwfAS2(doc, path, finalExport, writeToPath, options);
}

SwfExportResult ExportSwfAS2(CZevDoc& doc, const std::string& path, int finalExport, int writeToPath,
                             const SwfExportOptions& options)
{
    SwfExportResult result;
    CZevMovie* movie = doc.GetMovie();
    if (!movie) {
        result.problem = "the document has no movie";
        return result;
    }
    if (writeToPath && HasExtension(path, "swt")) {
        // Generator templates carry a marker tag this writer does not have.
        result.problem = "generator templates (.swt) cannot be written yet";
        return result;
    }
    const int frames = MainFrameCount(*movie);
    if (frames > kMaxSwfFrames) {
        result.problem = "There are more than 16,000 frames (key frames plus tweens). SWF cannot be created.";
        return result;
    }
    if (finalExport) {
        PurgeMovieTreeForExport(*movie);
        doc.CheckGotoTargets(*movie, platform::LoadString(IDS_MAIN_MOVIE));
    }
    const std::string destination = writeToPath ? path : MeasuringExportPath();
    // The document keeps its preloader as read; the writer asks the kind.
    std::unique_ptr<CPreloaderEffect> preloader;
    SwfExportOptions withPreloader = options;
    if (const auto* held = dynamic_cast<const CHeldEffect*>(doc.m_PreloaderEffect.get()))
        preloader = effects::PreloaderFromHeld(*held);
    withPreloader.preloader = preloader ? preloader.get() : doc.m_PreloaderEffect.get();
    return ExportSwfMovie(doc, destination, withPreloader);
}

}  // namespace publish
