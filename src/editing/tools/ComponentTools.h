// The tools that place a sized object where the user drags a box: dynamic
// text fields, HTML divs, the scripted components and the jQuery Mobile
// widgets.
#pragma once

#include <memory>
#include <string>

#include "editing/tools/DrawTool.h"

class CShapeComponent;
class CShapeParent;
class CZevDoc;

namespace tools {

// Command ids of the tools.
enum : int {
    kToolTextField = 33063,
    kToolHtmlDiv = 6229,
    kToolPushButton = 792,
    kToolCheckBox = 793,
    kToolSlider = 33225,
    kToolListBox = 794,
    kToolComboBox = 33224,
    kToolScrollPane = 795,
    kToolSlideShow = 33233,
    kToolMediaPlayer = 6084,
    kToolSpectrumAnalyzer = 33253,
    kToolRichTextEditor = 33257,
    kToolDateChooser = 33256,
    kToolColorPicker = 33258,
    kToolKnob = 33259,
    kToolMenu = 6191,
    kToolTree = 33264,
    kToolWindow = 33265,
    kToolJQueryButton = 33311,
    kToolJQueryCheckBox = 33323,
    kToolJQueryRadioBox = 33324,
    kToolJQueryTextInput = 33322,
    kToolJQueryToolbar = 33320,
    kToolJQueryListView = 33321,
    kToolJQueryContainer = 33325,
    kToolJQueryNavbar = 33328,
};

// A rectangle in whole stage units.
struct StageRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The drag every sized-object tool shares: a dotted band from the press;
// the release gives the box in stage units.
class CSizedObjectTool : public PrimitiveShapeTool {
public:
    using PrimitiveShapeTool::PrimitiveShapeTool;
    void OnMouseMove(unsigned flags, IntPoint point) override;

protected:
    // Ends the drag; false when it made no box (a click, one pixel). The box
    // is normalised and taken to stage units through the origin and zoom.
    bool EndDrag(IntPoint point, float& x, float& y, float& width, float& height);
    bool EndDrag(IntPoint point, StageRect& rect);
    // The new object joins the current key frame, alone selected; the tool
    // gives way to Select/Move unless the drawing mode stays.
    void PlaceObject(ShapeByFrame* record, bool giveWay = true);
};

class DrawTextFieldTool : public CSizedObjectTool {
public:
    using CSizedObjectTool::CSizedObjectTool;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
};

class DrawHtmlDivTool : public CSizedObjectTool {
public:
    using CSizedObjectTool::CSizedObjectTool;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
};

// What sets one component kind apart when it is made.
struct ComponentRules {
    // The document's naming of the kind, its size from the library.
    void (CZevDoc::*makeName)(std::string&) const;
    int defaultWidth, defaultHeight;
    // Offer the ActionScript 3 form first (not under the HTML5 styles when
    // `offerNotHtml5`).
    bool offer = false;
    bool offerNotHtml5 = false;
    // The message face and character set: after the size, or before the
    // clip is attached.
    bool fontAfter = false;
    bool fontBefore = false;
    bool label = false;
    // Attached only in an ActionScript 3 document.
    bool checkBox = false;
    bool slider = false;
    bool slideShow = false;
    bool mediaPlayer = false;
};

class DrawComponentTool : public CSizedObjectTool {
public:
    DrawComponentTool(int id, CToolRegistry& registry, const ComponentRules& rules)
        : CSizedObjectTool(id, registry), m_Rules(rules)
    {
    }
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void AddFromLibrary() override;
    virtual int GetDefaultWidth() const { return m_Rules.defaultWidth; }
    virtual int GetDefaultHeight() const { return m_Rules.defaultHeight; }
    // The definition (added to the current movie) and its new record, in no
    // key frame yet; null without a document.
    virtual ShapeByFrame* CreateComponent(const StageRect& rect);

protected:
    virtual std::unique_ptr<CShapeComponent> NewDefinition(const std::string& name) const = 0;
    virtual std::unique_ptr<ShapeByFrame> NewRecord() const = 0;

private:
    // Binds the library clip the document's version wants; reports a
    // missing one.
    void AttachComponentClip(CShapeComponent& component);
    const ComponentRules& m_Rules;
};

// One component kind: its definition and record classes.
template <class Definition, class Record>
class DrawComponentKind : public DrawComponentTool {
public:
    using DrawComponentTool::DrawComponentTool;

protected:
    std::unique_ptr<CShapeComponent> NewDefinition(const std::string& name) const override;
    std::unique_ptr<ShapeByFrame> NewRecord() const override { return std::make_unique<Record>(); }
};

// The jQuery Mobile widgets with a caption: the widget keeps its own size,
// its top 8 units above the box.
class DrawJQueryTool : public CSizedObjectTool {
public:
    struct Kind {
        const char* prompt;  // the caption's question
        bool blankAllowed;
        int width, height;
    };
    DrawJQueryTool(int id, CToolRegistry& registry, const Kind& kind) : CSizedObjectTool(id, registry), m_Kind(kind) {}
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    virtual int GetDefaultWidth() const { return 30; }
    virtual int GetDefaultHeight() const { return 20; }
    // Null when the caption question was cancelled.
    virtual ShapeByFrame* CreateComponent(const StageRect& rect);

protected:
    virtual std::unique_ptr<CShapeParent> NewDefinition(const std::string& name) const = 0;
    virtual std::unique_ptr<ShapeByFrame> NewRecord() const = 0;

private:
    const Kind& m_Kind;
};

template <class Definition, class Record>
class DrawJQueryKind : public DrawJQueryTool {
public:
    using DrawJQueryTool::DrawJQueryTool;

protected:
    std::unique_ptr<CShapeParent> NewDefinition(const std::string& name) const override;
    std::unique_ptr<ShapeByFrame> NewRecord() const override { return std::make_unique<Record>(); }
};

// The jQuery Mobile group widgets: a list view or control group placed by
// a drag, a toolbar or navbar made at once across the top of the movie.
class DrawJQueryGroupTool : public CSizedObjectTool {
public:
    enum class Kind { ListView, Container, Toolbar, Navbar };
    DrawJQueryGroupTool(int id, CToolRegistry& registry, Kind kind) : CSizedObjectTool(id, registry), m_Kind(kind) {}
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    bool IsBar() const { return m_Kind == Kind::Toolbar || m_Kind == Kind::Navbar; }
    // A toolbar (45 high) or navbar (36) as wide as the movie; refused with
    // a message when the key frame already holds two of its kind.
    bool PlaceBar();

private:
    ShapeByFrame* CreateGroup(float x, float y, float width, float height);
    Kind m_Kind;
};

template <DrawJQueryGroupTool::Kind kind>
class DrawJQueryGroupKind : public DrawJQueryGroupTool {
public:
    DrawJQueryGroupKind(int id, CToolRegistry& registry) : DrawJQueryGroupTool(id, registry, kind) {}
};
using DrawJQueryListView = DrawJQueryGroupKind<DrawJQueryGroupTool::Kind::ListView>;
using DrawJQueryContainer = DrawJQueryGroupKind<DrawJQueryGroupTool::Kind::Container>;
using DrawJQueryToolbar = DrawJQueryGroupKind<DrawJQueryGroupTool::Kind::Toolbar>;
using DrawJQueryNavbar = DrawJQueryGroupKind<DrawJQueryGroupTool::Kind::Navbar>;

// Registers the tools of this file.
void RegisterComponentTools(CToolRegistry& registry);

// The component tools whose components exist only in ActionScript 3 movies.
bool NeedsActionScript3(int toolId);

// A tool that places a scripted component or a div:
// its entries arm a drag and show no check mark.
bool PlacesComponent(const CDrawTool* tool);

}  // namespace tools
