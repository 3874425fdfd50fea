// The Jssor slider page of the slideshow style: the slides of the
// document's slider with their transitions, bullets and arrows.
#pragma once

#include <string>
#include <vector>

#include "export/html5/page/FolderExport.h"

class CJssorSlider;
class CZevDoc;

namespace html5 {

// The slider's options as the page writer reads them from its record.
struct SliderOptions {
    bool responsive = true, adBanner = false, loadingScreen = true, useJQuery = false, bullets = true,
         arrows = false, bulletsAutoCenter = true;
    int bulletWidth = 10, bulletHeight = 10, bulletSpacing = 10, bulletX = 40, bulletY = 20, bulletBorder = 1,
        bulletShape = 0, arrowNumber = 5, idle = 3000;
    bool bulletsFromLeft = false, bulletsFromTop = false;
    double bulletOpacity = 0.6;
    unsigned borderColour = 7895160, normalColour = 10526880, activeColour = 16777215, hoverColour = 13882323,
             downColour = 3618615;
    std::string arrowSkin;

    struct Slide {
        int width = 0, height = 0;
        std::string image, link, code;
    };
    std::vector<Slide> slides;
};

SliderOptions ReadSliderOptions(const CJssorSlider& slider);

struct SliderRequest {
    std::string scriptFolder;
    std::string scriptFile;
    bool fullPage = true, pasteNotes = false, initScript = true, sliderMarkup = true, headExtras = true;
    // Folder the image addresses are relative to.
    std::string exportFolder;
};

// The text of the slider page; `problems` gathers what was left out (a
// transition or a link that could not be written safely).
std::string WriteJssorSliderPage(const SliderOptions& options, const SliderRequest& request,
                                 std::vector<std::string>& problems);

// Writes the slider page, its script file when the settings ask for one,
// and the runtime files beside it.
FolderExportResult ExportSlideshowPage(CZevDoc& doc, const std::string& pagePath);

}  // namespace html5
