// The Jssor slider page of the slideshow style: the slides of the
// document's slider with their transitions, bullets and arrows.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "export/html5/page/FolderExport.h"

class CJssorSlider;
class CZevDoc;

namespace html5 {

// The slider's options as the page writer reads them from its record.
struct SliderOptions {
    bool m_bResponsive = true, m_bAdBanner = false, m_bLoadingScreen = true, m_bUseJQuery = false, m_bBullets = true,
         m_bArrows = false, m_bBulletsAutoCenter = true;
    int m_nBulletWidth = 10, m_nBulletHeight = 10, m_nBulletSpacing = 10, m_nBulletX = 40, m_nBulletY = 20, m_nBulletBorder = 1,
        m_nBulletShape = 0, m_nArrowNumber = 5, m_nIdle = 3000;
    bool m_bBulletsFromLeft = false, m_bBulletsFromTop = false;
    double m_fBulletOpacity = 0.6;
    unsigned m_cBulletBorder = 7895160, m_cBulletNormal = 10526880, m_cBulletActive = 16777215, m_cBulletHover = 13882323,
             m_cBulletDown = 3618615;
    std::string m_sArrowSkin;
    // The skin's style sheet and markup ("##" stands for the pictures'
    // folder and for the arrows' margin) and its pictures, once loaded.
    std::string m_sArrowStyle, m_sArrowMarkup;
    std::vector<std::string> m_ArrowPictures;

    struct Slide {
        int width = 0, height = 0;
        std::string image, link, code;
    };
    std::vector<Slide> slides;
};

SliderOptions ReadSliderOptions(const CJssorSlider& slider);

// Loads the arrow skin named in the options from its folder under
// `skinsFolder` ("style.txt", "data-u.txt" and its pictures); the message
// when a file is missing, empty when loaded or when no arrows are asked for.
std::string LoadArrowSkin(SliderOptions& options, const std::filesystem::path& skinsFolder);

struct SliderRequest {
    std::string scriptFolder;
    std::string scriptFile;
    bool fullPage = true, pasteNotes = false, initScript = true, sliderMarkup = true, headExtras = true;
    // Folder the image addresses are relative to.
    std::string exportFolder;
    // Pictures outside that folder are copied into it.
    bool copiesOutside = false;
};

// The text of the slider page; `problems` gathers what was left out (a
// transition or a link that could not be written safely).
std::string WriteJssorSliderPage(const SliderOptions& options, const SliderRequest& request,
                                 std::vector<std::string>& problems);

// Why an ad-banner slide show cannot be published (an image that is not
// gif, png or jpeg; a size the ad network does not take); empty when it can.
std::string AdBannerProblem(const SliderOptions& options);

// The picture of image bullets ("bullets.png"): four circles of the bullet
// width side by side, in the normal, active, hover and down colours with
// the border around each; empty when the options draw no image bullets.
std::string BulletSpritePng(const SliderOptions& options);

// Writes the slider page, its script file when the settings ask for one,
// and the runtime files beside it.
FolderExportResult ExportSlideshowPage(CZevDoc& doc, const std::string& pagePath);
// What the slider page needs on the web server besides itself and its
// script: the slider runtime (each with one trailing blank, under
// `subfolder` and a backslash when it is not empty), then the pictures of
// the first slide's folder and every slide, as the export writes them for
// a page saved in the document's folder.
std::vector<std::string> ListSlideshowFiles(CZevDoc& doc, const std::string& subfolder);

// The slider's preview page "~test.html", in the document's folder (else
// the first slide's), with the runtime and the bullets' picture; its path
// in `pagePath`. Refused for a slider without slides.
FolderExportResult PreviewSlideshowPage(CZevDoc& doc, std::string& pagePath);

}  // namespace html5
