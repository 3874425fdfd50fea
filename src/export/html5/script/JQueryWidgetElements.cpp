/*
 * Builds the jQuery Mobile markup of one key frame in two passes over its records. The first
 * collects the bars and settles the header's height; the second wraps each remaining ungrouped
 * widget in an absolutely positioned div whose top includes that height, so the passes cannot be
 * swapped or merged. Each widget's own markup comes from its definition, and the caller gets the
 * strings and the div positions together.
 */
#include "export/html5/script/JQueryWidgetElements.h"

#include "export/html5/script/Escape.h"

#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace html5 {

namespace {

constexpr const char* kWidgetEol = "\r\n";

// Members of these groups get no positioned div of their own in the second pass.
bool InSomeWidgetGroup(const CShapeParent& d)
{
    return d.IsToolbarItem() || d.IsContainerItem() || d.IsListViewItem() || d.IsNavbarItem();
}

}  // namespace

JQueryWidgetElements BuildJQueryWidgetElements(CZevMovie& movie, int keyFrame, int page, int x0, int y0)
{
    JQueryWidgetElements out;
    // An index out of range, a null frame or a group gives an empty result, not an error.
    CVKeyFrame* frame = keyFrame >= 0 && keyFrame < movie.GetKeyFrameCount() ? movie.GetKeyFrame(keyFrame) : nullptr;
    if (!frame || frame->IsGroup())
        return out;
    // The bars first: the header's height moves everything below it.
    std::string headerNavbars;
    int navbarHeight = 0;
    std::string navbarName;
    for (int i = 0; i < frame->GetShapeCount(); ++i) {
        ShapeByFrame* record = frame->GetShapeAt(i);
        CShapeParent* d = record ? record->GetShape() : nullptr;
        if (!d || !d->IsJQuery())
            continue;
        // A navbar that is a toolbar's item is no bar of its own; the second pass skips it too.
        const bool toolbar = d->IsJQueryToolbar(), navbar = d->IsJQueryNavbar() && !d->IsToolbarItem();
        if (!toolbar && !navbar)
            continue;
        std::string html;
        d->WriteJQueryHtml(frame, html, page);
        const bool header = toolbar ? d->IsHeaderToolbar() : d->IsHeaderNavbar();
        const bool footer = toolbar ? d->IsFooterToolbar() : d->IsFooterNavbar();
        if (header && toolbar) {
            out.header += "  " + html + kWidgetEol;
            // An empty name means none found yet: later header toolbars add their markup but leave
            // name and height alone.
            if (out.headerName.empty()) {
                out.headerName = d->Name();
                out.headerHeight = static_cast<int>(record->GetBoxHeight());
            }
        } else if (header) {
            headerNavbars += "  " + html + kWidgetEol;
            if (navbarName.empty()) {
                navbarName = d->Name();
                navbarHeight = static_cast<int>(record->GetBoxHeight());
            }
        } else if (footer) {
            out.footer += "  " + html + kWidgetEol;
        }
    }
    // Header navbars follow all header toolbars, whatever their order in the frame.
    out.header += headerNavbars;
    // A navbar sets name and height only when no header toolbar gave a name, even if the navbar
    // came first.
    if (out.headerName.empty()) {
        out.headerName = navbarName;
        out.headerHeight = navbarHeight;
    }
    for (int i = 0; i < frame->GetShapeCount(); ++i) {
        ShapeByFrame* record = frame->GetShapeAt(i);
        CShapeParent* d = record ? record->GetShape() : nullptr;
        if (!d || !d->IsJQuery() || d->IsJQueryToolbar() || d->IsJQueryNavbar() || InSomeWidgetGroup(*d))
            continue;
        std::string html;
        d->WriteJQueryHtml(frame, html, page);
        // The cast drops the fraction before the origin is subtracted: 12.7 with x0 = 5 gives 7.
        const int left = static_cast<int>(record->m_X) - x0;
        // The div stands at the translation; the widget's own margin sets
        // its body as far below as the stage draws it.
        const int top = static_cast<int>(record->m_Y) - y0;
        // The place leaves the header out, while the style adds it: m_Y 130, y0 20 and a header of
        // 44 give 110 here and 154px below.
        out.places.push_back({d->Name() + "div", left, top});
        out.body += "  <div id=\"" + HtmlEscape(d->Name()) + "div\" style=\"position:absolute; top:" +
                    std::to_string(out.headerHeight + top) +
                    "px; left:" + std::to_string(left) + "px;\">" + kWidgetEol + "    " + html + kWidgetEol + "  </div>" + kWidgetEol;
    }
    return out;
}

}  // namespace html5
