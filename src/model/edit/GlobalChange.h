// Selection-wide changes: one step that the main window runs at once, with a
// description for the edit history. The select kinds pick an object, a point
// or a control point in the key frames of the main window's selection scope.
#pragma once

#include <cstdint>
#include <string>

class CMainFrameState;
class CVertexByFrame;
class ShapeByFrame;

class CGlobalChange {
public:
    explicit CGlobalChange(CMainFrameState& mainFrame) : m_MainFrame(mainFrame) {}
    virtual ~CGlobalChange() = default;
    CGlobalChange(const CGlobalChange&) = delete;
    CGlobalChange& operator=(const CGlobalChange&) = delete;

    virtual void Execute() {}
    // The colour of the stage's point marks the change stands for; 0 here.
    virtual uint32_t GetPointColor() const { return 0; }
    const std::string& GetDescription() const { return m_Description; }
    int GetState() const { return m_State; }

protected:
    CMainFrameState& m_MainFrame;
    std::string m_Description;
    int m_State = 0;
};

// The marks of selected points: by the selection scope, the bones tool and
// the "Color Selected Points" choice. Never executed.
class CGlobalPointColor : public CGlobalChange {
public:
    using CGlobalChange::CGlobalChange;
    uint32_t GetPointColor() const override;
};

// The marks of the other points: grey, or the user's own colour.
class CGlobalGreyPointColor : public CGlobalChange {
public:
    using CGlobalChange::CGlobalChange;
    uint32_t GetPointColor() const override;
};

class CGlobalSelectShape : public CGlobalChange {
public:
    CGlobalSelectShape(CMainFrameState& mainFrame, ShapeByFrame* shape);
    void Execute() override;

private:
    ShapeByFrame* m_Shape;
};

class CGlobalSelectVertex : public CGlobalChange {
public:
    CGlobalSelectVertex(CMainFrameState& mainFrame, CVertexByFrame* vertex);
    void Execute() override;

private:
    CVertexByFrame* m_Vertex;
};

// The control point of the vertex's curve.
class CGlobalSelectControl : public CGlobalChange {
public:
    CGlobalSelectControl(CMainFrameState& mainFrame, CVertexByFrame* vertex);
    void Execute() override;

private:
    CVertexByFrame* m_Vertex;
};
