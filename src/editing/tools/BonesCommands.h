// The bones commands of the main window: give the selected shape a
// skeleton or take it away, enter bones mode (the movie's key frames set
// aside, one bones frame holding the skeleton's bones as records), switch
// between its draw and orient steps, leave it (the bones written back), add
// a ready-made human skeleton, unjoin shared joints, and choose the point
// and joint tools of the current scope.
#pragma once

#include <string>

class ShapeByFrame;

namespace ui {
class CCmdTarget;
}

namespace tools {

class CToolRegistry;

// Command ids of the bones commands.
enum : int {
    kCmdHasBonesYes = 530,
    kCmdHasBonesNo = 529,
    kCmdCreateBones = 6064,
    kCmdOrientBones = 6063,
    kCmdShapeBody = 531,
    kCmdAddSkeleton = 634,
    kCmdUnjoinJoints = 629,
    kCmdViewBonesJoints = 633,
    kCmdPointToolOfScope = 677,
    kCmdJointToolOfScope = 678,
    // The orient step's tool: a click picks each bone's rotation joint.
    kToolOrientJoint = 6065,
};

// The editing mode the bones commands move between.
enum : int { kModeShape = 4, kModeDrawStep = 5, kModeOrientStep = 6 };

// What the bones commands show beyond the stage: the main window's bars,
// palette and panels.
class CBonesUi {
public:
    virtual ~CBonesUi() = default;
    // Bones mode on: the bones surround colour, the bones bar in place of
    // the style's bars and the bones palette; off: the style's bars back.
    virtual void ShowBonesContext(bool on, const std::string& shapeName) = 0;
    // Step 5 (draw) or 6 (orient): the bar's two toggles and the step's
    // name in the navigation bar; the palette shows in the draw step only.
    virtual void ShowBonesStep(int mode) = 0;
    virtual void UpdatePropertiesPanel() = 0;
    // The object list and the movie overview show the frame again.
    virtual void RefreshLists() = 0;
};

class CBonesCommands {
public:
    CBonesCommands(CToolRegistry& registry, CBonesUi& ui);

    void SetHasBones(bool yes);
    void CreateBones();
    void OrientBones();
    void LeaveBones();
    void AddBasicSkeleton();
    void UnjoinJoints();
    void ToggleViewJoints();
    // Posts the point (kind 1) or joint (kind 2) tool of the current scope.
    void ChooseToolOfScope(int kind);

    bool IsBonesMode() const { return m_BonesMode; }
    int GetSymbolEditMode() const { return m_SymbolEditMode; }
    ShapeByFrame* GetBonesShape() const { return m_BonesShape; }

    // Registers the commands and their update handlers.
    void Map(ui::CCmdTarget& target);

    // The refusals of the has-bones commands.
    static constexpr const char* kNotPermitted =
        "A shape has been selected that is not permitted to have bones. Bones cannot be applied to symbol shapes.";
    static constexpr const char* kReduceSelection = "Reduce the selections to one.";
    static constexpr const char* kLabelAddSkeleton = "Add Skeleton";
    static constexpr const char* kLabelHasBones = "Has Bones";
    static constexpr const char* kLabelNoBones = "No Bones";

private:
    bool Playing() const;
    // A selected, editable record of the current key frame has a skeleton.
    bool SelectionHasSkeleton() const;
    // A shared joint of the current key frame has a selected point.
    bool HasSelectedJoint() const;
    void CopySkeletonIntoBonesFrame();

    CToolRegistry& m_Registry;
    CBonesUi& m_Ui;
    bool m_BonesMode = false;
    ShapeByFrame* m_BonesShape = nullptr;
    // The skeleton the bones are written back into was made on entering.
    bool m_SkeletonMadeForBones = false;
    int m_BonesShapeX = 0;
    int m_BonesShapeY = 0;
    int m_SymbolEditMode = kModeShape;
};

}  // namespace tools
