// The jQuery Mobile widgets of one page: header and footer toolbars and
// navbars, and each widget that lies in no group in a positioned div.
#pragma once

#include <string>
#include <vector>

#include "export/html5/script/HtmlElements.h"

class CZevMovie;

namespace html5 {

struct JQueryWidgetElements {
    std::string header;
    std::string body;
    std::string footer;
    // The first header toolbar's (or navbar's) name and height.
    std::string headerName;
    int headerHeight = 0;
    // Where each widget's div stands.
    std::vector<PagePlace> places;
};

// The widgets of key frame `keyFrame` of `movie`, written for page `page`;
// (x0, y0) is the stage's top-left corner.
JQueryWidgetElements BuildJQueryWidgetElements(CZevMovie& movie, int keyFrame, int page, int x0, int y0);

}  // namespace html5
