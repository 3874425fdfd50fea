// How a group answers the per-frame operations it passes to its children:
// the rule and the order of the walk for each, kept in one table.
#pragma once

// The rules differ in when the walk stops and what it hands back. Take children that answer 3, 0
// and 5, walked in that order. EachChild asks all three and gives 5. AllChildren stops at the
// second with 0, so the third is not called. AnyChild stops at the first and gives 1, not 3. For
// an operation that changes the children, a rule that stops early therefore leaves the rest of
// them unchanged.
enum class GroupRule {
    EachChild,         // every child; the last answer (0 without children)
    AllChildren,       // until one answers 0, then 0; else 1
    AnyChild,          // until one answers non-zero, then 1; else 0
    // With several children able to answer, the walk decides whose object this is, so this rule
    // and the row's walk have to be chosen together.
    FirstAnswer,       // the first object a child returns; else null
    WholeIfSelected,   // the group itself when selected as a whole, else each child
    WholeIfMarked,     // the same, when the definition is marked
    ChildrenThenGroup  // every child, then the group itself
};

// The direction shows in the result where a rule stops early or keeps the last answer. If the
// first and the third child both return an object, FirstAnswer gives the first child's on a
// Forward walk and the third child's on a Reverse one. Under EachChild it is the other way round:
// Forward ends with the last child's answer, Reverse with the first child's.
enum class GroupWalk { Forward, Reverse };

// The operations a group forwards by rule.
enum class GroupOp {
    // The enumerators take their values from their position, starting at 0, so inserting or moving
    // one renumbers those after it. Code that relies on the numbers has to follow the same order.
    SetXTranslate, SetYTranslate, MoveBy, SetBodyColor, SetBodyTransparency, SetBos, ApplyHitAreaValue,
    ApplyLineSpacing, ApplyTextAlignment, ApplyTextFieldSettings, DeselectAllPoints, DeselectDrawingPoints, DeselectPoints,
    DeselectControlPoints, PropagatePointSelection, MarkSelectedPointParents, RemoveAllVertices,
    ReplaceVertexOfParent, ClearHolderPointMark, MarkHolderWithSelectedPoints, CheckSelectedAndEditable, Draw,
    ExtendSelectedBounds, ExtendBoundsF, ExtendSelectedPointBounds, CountSelected,
    ReportIfEmpty, SetReferencePoint, SetEasing,
    HasNoSelectedTextOrSymbol, ClassifySelectedSymbols, AreSelectedAllButtons, AreSelectedAllSprites,
    AreSelectedAllTexts, AreSelectedAllTextFields, HasNoSelectedTextField, CountSelectedWithGradient,
    CountSelectedWithFillBitmap, IsSingleSelectedSymbol, IsSingleSelection, IsSingleSelectedSprite,
    IsSingleSelectedNonText, IsSingleSelectedTextButton, RememberSelectedButton, RememberSelectedSprite,
    MatchRotationCenter,
    ContainsSymbol, IsInstanceOfMovie, HasSelectedEditable, IsAnySelected, GetSelectionKind, UsesSound, UsesBitmap,
    UsesFont, IsSelectedTextOfKind, IsSelectedEditable, IsSelectedButton,
    HitTestPoint, FindSelected, FindSelectedWithGradient, FindSelectedWithFillBitmap, FindSelectedText,
    GetSingleSelectedPointParent,
    IsSingleSelectedGroup,
    Select, Deselect, SelectInAllFrames, SetLock, MarkSelectedBonePointParents, UpdateMarkedBonePoints,
    DeletePointAt, ConvertPointAt, InsertPointAt, BendSegmentAt, CanExtendPath, ExtendPath, IsPointAt,
    AddVertexIfDefinition, IsSegmentAt, IsStraightSegmentAt,
    AddBodyColorToSwatches, InvertBodyColor, ReplaceSwatchColor, ReplaceSwatchColor2, OpenSelected,
    CloseSelected, ClearNmOnSelected, SetNmOnSelected, MakeMask, Unmask, SetSymbolFlagOn, SetSymbolFlagOff,
    SetMaskDepthOnSelected, SetReadOnlyOnSelected, SetXsOnSelected, SetWordWrapOnSelected, SetHtmlOnSelected,
    SetMultilineOnSelected, SetBorderOnSelected, SetPasswordOnSelected, SetScrollBarOnSelected,
    SetBlendModeOnSelected, ClearHolderStyleMarkFound, ClearHolderStyleMark, EndHolderPointEdit,
    ClearSelectedHolderStyleMark, FindModifiedGlyph, ApplyBorderColor, ApplyBorder, ApplyBorderStyle,
    ApplyFillBitmap, SetMarkFromSelection, SelectIfDefinitionMarked, ScaleAndMoveMarked,
    FillOn, FillOff, ApplyFillDialog, SetDropShadow, ApplyShadowDialog, RevertFillDialog, RevertShadowDialog,
    RevertBorderDialog, ApplyBorderDialog, ResetBitmapFill, ResetBitmapFillOf, AlignLeft, AlignRight,
    AlignTop, AlignBottom, AlignHorizCenter, AlignVertCenter, SetMaskIfInRange, RemoveDropShadow, ClearMask,
    AssignMaskToLayers, CountMaskLayer, SetEasingIfEditable, WritePlacement, DrawInContext, RemoveAllEffects,
    AddToSelectionProperties, RemoveFadeIn, RemoveFadeOut, RemoveExpand, RemoveShrink, RemoveZoomIn, RemoveZoomOut,
    RemoveSpin, RemoveRotate, ApplyOwnGradient, PrepareGradientEdit, DeselectOutline, FindDefinitionUse,
    ToggleOpenShapeCount, TraceVertexUse,
    GetSelectedPointPosition, SelectPointAt, SelectPointsInRect, BeginSymbolPointEdit, IsOverPoint, PickColor,
    PickGradient, SelectSkeletonPointAt, SelectSkeletonPointsInRect, ConvertSelectedControlPoints, ExtendBounds,
    ExtendMarkedBounds, BindPointsToBones, TakeOverBindings, MarkBoundBonePoints, ScheduleEffects,
    AppendConversionScript, RemoveMotionScriptEffect, Remove3dEffect, RemoveFilterV8, RemoveFilterV10,
    RemoveCssEffect, RemoveTextillateEffect, DeleteSelectedPoints, DeleteSelectedControlPoints, MoveSelectedPointTo, SetBoneMarks,
    ReplaceDefinition, ResetJQueryOnSelected, IsUnderCursor, SelectPointsOfSelectedParents,
    SelectControlPointsOfSelectedParents, DeselectSkeletonPoints, NotifyPoints, NotifyMarkedPoints,
    MarkSelectedControlParents, SnapOwnJoints, AddQuickEffect, ModifyQuickEffect, WriteDefinitionExtras,
    SetComponentDsOnSelected, SetUfOnSelected, SetComponentVersionOnSelected, SetAutoHideOnSelected,
    SetSlideShowNaOnSelected, SetSlideShowLOnSelected, SetMediaPlayerSbOnSelected, SetMediaPlayerSmOnSelected,
    SetMediaPlayerValueOnSelected, SetMediaPlayerSdOnSelected, SetMediaPlayerFtOnSelected,
    SetMediaPlayerAvOnSelected, SetPlayerColorsOnSelected, SetComponentBoOnSelected, SetMenuIhOnSelected,
    SetGroupChildValueOnSelected, SetScrollPaneMpOnSelected, SetScrollPaneTextOnSelected, SetScrollPaneBtOnSelected,
    SetMultipleSelectionOnSelected, SetTbgOnSelected, SetSliderHorizontalOnSelected, SetSliderRangeOnSelected,
    SetScrollPanePcOnSelected, SetStyleGradientOnSelected, SetStyleLiquidOnSelected, SetStyleShadedOnSelected,
    SetStyleArkOnSelected, SetStyleBgkOnSelected, SetStyleBrkOnSelected, SetStyleChkOnSelected,
    SetStyleFakOnSelected, SetStyleSbkOnSelected, SetStyleStkOnSelected, SetStyleSekOnSelected,
    SetStyleTckOnSelected, SetStyleTskOnSelected, SetComponentBanBthOnSelected, SetSlideShowSsOnSelected,
    SetTextAttributesOnSelected, SetFontAliasOnSelected, SetWidgetValueAOnSelected, SetWidgetValueBOnSelected,
    SetHorizontalAOnSelected, SetHorizontalBOnSelected, ResetComponentOnSelected, Set3DValue1OnSelected,
    Set3DValue2OnSelected, Set3DValue3OnSelected, Set3DValue4OnSelected, Set3DValue5OnSelected,
    Set3DValue6OnSelected, Set3DValue7OnSelected, Set3DValue8OnSelected, SetTextFieldValueAOnSelected,
    SetTextFieldValueBOnSelected, SetTextFieldValueCOnSelected, SetSwfValueAOnSelected, SetSwfValueBOnSelected,
    ScaleByFactorAbout, ApplyToSelectedSkeleton,
    // Kept last so that its value equals the number of operations above it. A new operation goes
    // before it; Count itself names no operation.
    Count
};

// One row of the table. It carries its own operation, so a row can be checked against the `op` it
// was looked up for.
struct GroupRuleEntry {
    GroupOp op;
    // The row holds only the pointer, so the text has to outlive it, as a string literal does.
    const char* name;
    GroupRule rule;
    GroupWalk walk;
};

// The table's row for `op`.
const GroupRuleEntry& GroupRuleOf(GroupOp op);

// Child k of `group` takes the operation with child k of `source` (the
// state a drag started from); the last answer, 0 without children.
template <class Group, class Source, class Pair>
int PairWithSource(const Group& group, const Source& source, Pair pair)
{
    // Stays 0 when no pair is found at all, not only when the group is empty.
    int answer = 0;
    // The group's own count bounds the walk, so surplus children of the source are ignored.
    // Partners are matched by index alone: both sides must keep the same children in the same
    // order during a drag. With a source of A, B, C and a group reduced to A, C, the group's C
    // would follow B.
    for (int k = 0; k < group.GetChildCount(); ++k) {
        auto* child = group.GetChildAt(k);
        const auto* from = source.GetChildAt(k);
        // A child without a partner is passed over and the earlier answer stands. If the first
        // pair answers 4 and the second child has no partner, the result after two children is
        // still 4.
        if (child && from)
            answer = pair(*child, *from);
    }
    // `pair` must yield something an int can take, which is why callers with nothing to report end
    // their lambda in a 0.
    return answer;
}
