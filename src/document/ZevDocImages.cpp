// The two pictures the stage shows that are not part of the movie: the
// background image under the main timeline's shapes and the trace image over
// them.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/Notices.h"
#include "document/DocumentMessages.h"
#include "document/JssorSlider.h"
#include "document/ZevDoc.h"
#include "model/movie/StageView.h"
#include "platform/FileSystem.h"
#include "render/image/BmpFile.h"
#include "resource.h"

namespace {

// The image kinds the stage pictures read; anything else is refused with a
// message.
bool IsStageImageFile(const std::string& path)
{
    static const char* const kExtensions[] = {"bmp", "jpg", "png", "gif", "tif", "pcx"};
    for (const char* extension : kExtensions)
        if (CZevDoc::HasExtension(path, extension))
            return true;
    common::TellString(IDS_EXTENSION_NOT_SUPPORTED);
    return false;
}

// The image of `path` with its pixels copied into `surface`; null when the
// file cannot be found (when asked to look for it) or read.
std::unique_ptr<CDavBitmap> ReadStageImage(CZevDoc& doc, const std::string& path, bool locate, CDibSurface& surface)
{
    auto image = std::make_unique<CDavBitmap>(path);
    if (locate && !image->LocateFile(doc))
        image->m_LoadFailed = 1;
    if (!image->m_LoadFailed)
        image->LoadImage(doc, 1, 1, 0);
    const CDibSurface* pixels = image->GetBitmapObject();
    if (image->m_LoadFailed || !pixels || !surface.Create(pixels->GetWidth(), pixels->GetHeight()))
        return nullptr;
    surface.CopyFrom(*pixels);
    return image;
}

}  // namespace

int CZevDoc::LoadBackgroundImage()
{
    if (m_BackgroundImagePath.empty())
        return 1;
    ReleaseBackgroundImage();
    if (!IsStageImageFile(m_BackgroundImagePath))
        return 0;
    auto image = ReadStageImage(*this, m_BackgroundImagePath, true, m_BackgroundSurface);
    if (!image)
        return 0;
    // Locating may have found the file elsewhere.
    m_BackgroundImagePath = image->GetFileName();
    m_BackgroundImage = std::move(image);
    m_BackgroundImageLoaded = 1;
    return 1;
}

void CZevDoc::ReleaseBackgroundImage()
{
    m_BackgroundImage.reset();
    m_BackgroundImageLoaded = 0;
    m_BackgroundSurface.Free();
}

int CZevDoc::LoadTraceImage(const std::string& path)
{
    ClearTraceImage();
    if (!IsStageImageFile(path))
        return 0;
    if (HasExtension(path, "bmp")) {
        // A Windows bitmap is read as it stands, 16 colours too; one that
        // cannot be read shows nothing, unsaid.
        if (!render::LoadBmpFile(ResolvePath(path), m_TraceSurface, nullptr, 0)) {
            m_TraceSurface.Free();
            return 0;
        }
    } else {
        auto image = ReadStageImage(*this, path, false, m_TraceSurface);
        if (!image)
            return 0;
        m_TraceImage = std::move(image);
    }
    // Centred on the canvas the stage had when tracing was designed.
    m_TraceImageX = std::max(0, (609 - m_TraceSurface.GetWidth()) / 2);
    m_TraceImageY = std::max(0, (406 - m_TraceSurface.GetHeight()) / 2);
    m_TraceImageShown = 1;
    return 1;
}

void CZevDoc::ClearTraceImage()
{
    m_TraceImage.reset();
    m_TraceImageShown = 0;
    m_TraceSurface.Free();
}

void CZevDoc::DrawBackgroundImage(CDibSurface& surface, IntPoint origin, float zoom)
{
    if (!m_BackgroundImageLoaded || !m_BackgroundImage)
        return;
    int x = m_BackgroundImageX + origin.x, y = m_BackgroundImageY + origin.y;
    if (zoom != 1.0f) {
        x = static_cast<int>(static_cast<float>(m_BackgroundImageX + 1) * zoom - 1.0f) + origin.x;
        y = static_cast<int>(static_cast<float>(m_BackgroundImageY) * zoom) + origin.y;
    }
    // Opaque: a copy, not a blend at full weight (which rounds one step down).
    surface.DrawImageScaled(m_BackgroundSurface, x, y, zoom, zoom);
}

void CZevDoc::DrawFirstSlide(CDibSurface& surface, IntPoint origin, float zoom)
{
    if (!m_JssorSlider || m_JssorSlider->GetItemCount() == 0)
        return;
    const std::string path = m_JssorSlider->GetItem(0)->m_sImageFile;
    if (path != m_FirstSlidePath) {
        m_FirstSlidePath = path;
        m_FirstSlideSurface.Free();
        // A web address is not read from here; a picture it cannot read
        // leaves the stage as it is.
        std::error_code ec;
        if (!IsWebSlide(path) && std::filesystem::is_regular_file(platform::MapPath(ResolvePath(path)), ec)) {
            CDavBitmap image(path);
            image.LoadImage(*this, 1, 1, 0);
            const CDibSurface* pixels = image.GetBitmapObject();
            if (!image.m_LoadFailed && pixels && m_FirstSlideSurface.Create(pixels->GetWidth(), pixels->GetHeight()))
                m_FirstSlideSurface.CopyFrom(*pixels);
        }
    }
    if (!m_FirstSlideSurface.IsCreated())
        return;
    int width = 0, height = 0;
    for (int i = 0; i < m_JssorSlider->GetItemCount(); ++i) {
        width = std::max(width, m_JssorSlider->GetItem(i)->m_nWidth);
        height = std::max(height, m_JssorSlider->GetItem(i)->m_nHeight);
    }
    const IntPoint stage = StageTopLeftOf(m_MovieWidth, m_MovieHeight);
    const int x = stage.x + std::max(0, width - m_FirstSlideSurface.GetWidth()) / 2;
    const int y = stage.y + std::max(0, height - m_FirstSlideSurface.GetHeight()) / 2;
    surface.DrawImageScaled(m_FirstSlideSurface, static_cast<int>(static_cast<float>(x) * zoom) + origin.x,
                            static_cast<int>(static_cast<float>(y) * zoom) + origin.y, zoom, zoom);
}

void CZevDoc::DrawTraceImage(CDibSurface& surface, IntPoint origin, float zoom)
{
    if (!m_TraceImageShown || !m_TraceSurface.IsCreated())
        return;
    int x = m_TraceImageX + origin.x, y = m_TraceImageY + origin.y;
    if (zoom != 1.0f) {
        x = static_cast<int>(static_cast<float>(m_TraceImageX) * zoom + 0.5f) + origin.x;
        y = static_cast<int>(static_cast<float>(m_TraceImageY) * zoom + 0.5f) + origin.y;
    }
    surface.DrawImageScaledBlend(m_TraceSurface, x, y, zoom, 127);
}
