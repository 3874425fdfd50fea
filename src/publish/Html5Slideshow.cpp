// Preview Slideshow of the HTML5 slideshow style: the slider's own page,
// opened in the user's browser.
#include "publish/SwfPublishing.h"

#include <utility>

#include "common/Registry.h"
#include "export/html5/slider/SliderPage.h"

namespace publish {

bool SlideshowStyleSetting()
{
    // The slide-show level (its menu is resource 6239).
    return StyleSetting() == 6268;
}

PlayResult PreviewSlideshow(CZevDoc& doc, bool open)
{
    PlayResult result;
    const html5::FolderExportResult page = html5::PreviewSlideshowPage(doc, result.pagePath);
    if (!page.ok) {
        result.problem = page.problem;
        return result;
    }
    return OpenWrittenPage(std::move(result), open);
}

}  // namespace publish
