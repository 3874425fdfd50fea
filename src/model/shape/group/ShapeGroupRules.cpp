/*
 * Makes a group answer shape operations through its children. A constant table gives each
 * forwarded operation a rule for combining the children's answers and a walking direction; short
 * macros wrap the member call in a lambda, and ByRule or FirstOf looks up the row and runs Walk
 * over the children. A nested group is a child like any other, so calls recurse down the tree.
 * Methods that also act on the group itself, or on it instead of the children, add that step in
 * their own bodies through the ShapeByFrame version. Handles, bounds and SVG output use plain
 * loops without a row.
 */
#include <algorithm>
#include <climits>
#include <iterator>

#include "model/MainFrameState.h"
#include "model/edit/GlobalChange.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupRules.h"
#include "render/surface/DibSurface.h"

namespace {

// The operation's number is the index into this table, so a new operation needs its row at the
// same position as its enumerator. In ByRule only AllChildren and AnyChild change how answers are
// combined. The group's own part of ChildrenThenGroup and the test behind WholeIfSelected are
// written in the methods, so editing the rule of such a row does not add or remove that part. The
// direction takes effect wherever a row is looked up, and it decides which child wins when the
// first or the last answer counts.
constexpr GroupRuleEntry kRules[] = {
        {GroupOp::SetXTranslate, "SetXTranslate", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetYTranslate, "SetYTranslate", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::MoveBy, "MoveBy", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetBodyColor, "SetBodyColor", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetBodyTransparency, "SetBodyTransparency", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetBos, "SetBos", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ApplyHitAreaValue, "ApplyHitAreaValue", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ApplyLineSpacing, "ApplyLineSpacing", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ApplyTextAlignment, "ApplyTextAlignment", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ApplyTextFieldSettings, "ApplyTextFieldSettings", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::DeselectAllPoints, "DeselectAllPoints", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::DeselectDrawingPoints, "DeselectDrawingPoints", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::DeselectPoints, "DeselectPoints", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::DeselectControlPoints, "DeselectControlPoints", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::PropagatePointSelection, "PropagatePointSelection", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::MarkSelectedPointParents, "MarkSelectedPointParents", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::RemoveAllVertices, "RemoveAllVertices", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ReplaceVertexOfParent, "ReplaceVertexOfParent", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ClearHolderPointMark, "ClearHolderPointMark", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::MarkHolderWithSelectedPoints, "MarkHolderWithSelectedPoints", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::CheckSelectedAndEditable, "CheckSelectedAndEditable", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::Draw, "Draw", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ExtendSelectedBounds, "ExtendSelectedBounds", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ExtendBoundsF, "ExtendBoundsF", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ExtendSelectedPointBounds, "ExtendSelectedPointBounds", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::CountSelected, "CountSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ReportIfEmpty, "ReportIfEmpty", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::SetReferencePoint, "SetReferencePoint", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::SetEasing, "SetEasing", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::HasNoSelectedTextOrSymbol, "HasNoSelectedTextOrSymbol", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::ClassifySelectedSymbols, "ClassifySelectedSymbols", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::AreSelectedAllButtons, "AreSelectedAllButtons", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::AreSelectedAllSprites, "AreSelectedAllSprites", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::AreSelectedAllTexts, "AreSelectedAllTexts", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::AreSelectedAllTextFields, "AreSelectedAllTextFields", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::HasNoSelectedTextField, "HasNoSelectedTextField", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::CountSelectedWithGradient, "CountSelectedWithGradient", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::CountSelectedWithFillBitmap, "CountSelectedWithFillBitmap", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::IsSingleSelectedSymbol, "IsSingleSelectedSymbol", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::IsSingleSelection, "IsSingleSelection", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::IsSingleSelectedSprite, "IsSingleSelectedSprite", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::IsSingleSelectedNonText, "IsSingleSelectedNonText", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::IsSingleSelectedTextButton, "IsSingleSelectedTextButton", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::RememberSelectedButton, "RememberSelectedButton", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::RememberSelectedSprite, "RememberSelectedSprite", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::MatchRotationCenter, "MatchRotationCenter", GroupRule::AllChildren, GroupWalk::Reverse},
        {GroupOp::ContainsSymbol, "ContainsSymbol", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::IsInstanceOfMovie, "IsInstanceOfMovie", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::HasSelectedEditable, "HasSelectedEditable", GroupRule::AnyChild, GroupWalk::Reverse},
        {GroupOp::IsAnySelected, "IsAnySelected", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::GetSelectionKind, "GetSelectionKind", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::UsesSound, "UsesSound", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::UsesBitmap, "UsesBitmap", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::UsesFont, "UsesFont", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::IsSelectedTextOfKind, "IsSelectedTextOfKind", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::IsSelectedEditable, "IsSelectedEditable", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::IsSelectedButton, "IsSelectedButton", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::HitTestPoint, "HitTestPoint", GroupRule::FirstAnswer, GroupWalk::Reverse},
        {GroupOp::FindSelected, "FindSelected", GroupRule::FirstAnswer, GroupWalk::Reverse},
        {GroupOp::FindSelectedWithGradient, "FindSelectedWithGradient", GroupRule::FirstAnswer, GroupWalk::Forward},
        {GroupOp::FindSelectedWithFillBitmap, "FindSelectedWithFillBitmap", GroupRule::FirstAnswer, GroupWalk::Forward},
        {GroupOp::FindSelectedText, "FindSelectedText", GroupRule::FirstAnswer, GroupWalk::Reverse},
        {GroupOp::GetSingleSelectedPointParent, "GetSingleSelectedPointParent", GroupRule::FirstAnswer, GroupWalk::Forward},
        {GroupOp::IsSingleSelectedGroup, "IsSingleSelectedGroup", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::Select, "Select", GroupRule::ChildrenThenGroup, GroupWalk::Forward},
        {GroupOp::Deselect, "Deselect", GroupRule::ChildrenThenGroup, GroupWalk::Forward},
        {GroupOp::SelectInAllFrames, "SelectInAllFrames", GroupRule::ChildrenThenGroup, GroupWalk::Forward},
        {GroupOp::SetLock, "SetLock", GroupRule::ChildrenThenGroup, GroupWalk::Forward},
        {GroupOp::MarkSelectedBonePointParents, "MarkSelectedBonePointParents", GroupRule::ChildrenThenGroup, GroupWalk::Forward},
        {GroupOp::UpdateMarkedBonePoints, "UpdateMarkedBonePoints", GroupRule::ChildrenThenGroup, GroupWalk::Forward},
        {GroupOp::DeletePointAt, "DeletePointAt", GroupRule::AnyChild, GroupWalk::Reverse},
        {GroupOp::ConvertPointAt, "ConvertPointAt", GroupRule::AnyChild, GroupWalk::Reverse},
        {GroupOp::InsertPointAt, "InsertPointAt", GroupRule::AnyChild, GroupWalk::Reverse},
        {GroupOp::BendSegmentAt, "BendSegmentAt", GroupRule::AnyChild, GroupWalk::Reverse},
        {GroupOp::CanExtendPath, "CanExtendPath", GroupRule::AnyChild, GroupWalk::Reverse},
        {GroupOp::ExtendPath, "ExtendPath", GroupRule::AnyChild, GroupWalk::Reverse},
        {GroupOp::IsPointAt, "IsPointAt", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::AddVertexIfDefinition, "AddVertexIfDefinition", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::IsSegmentAt, "IsSegmentAt", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::IsStraightSegmentAt, "IsStraightSegmentAt", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::AddBodyColorToSwatches, "AddBodyColorToSwatches", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::InvertBodyColor, "InvertBodyColor", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ReplaceSwatchColor, "ReplaceSwatchColor", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ReplaceSwatchColor2, "ReplaceSwatchColor2", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::OpenSelected, "OpenSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::CloseSelected, "CloseSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ClearNmOnSelected, "ClearNmOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetNmOnSelected, "SetNmOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::MakeMask, "MakeMask", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::Unmask, "Unmask", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetSymbolFlagOn, "SetSymbolFlagOn", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetSymbolFlagOff, "SetSymbolFlagOff", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetMaskDepthOnSelected, "SetMaskDepthOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetReadOnlyOnSelected, "SetReadOnlyOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetXsOnSelected, "SetXsOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetWordWrapOnSelected, "SetWordWrapOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetHtmlOnSelected, "SetHtmlOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetMultilineOnSelected, "SetMultilineOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetBorderOnSelected, "SetBorderOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetPasswordOnSelected, "SetPasswordOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetScrollBarOnSelected, "SetScrollBarOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetBlendModeOnSelected, "SetBlendModeOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ClearHolderStyleMarkFound, "ClearHolderStyleMarkFound", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ClearHolderStyleMark, "ClearHolderStyleMark", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::EndHolderPointEdit, "EndHolderPointEdit", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ClearSelectedHolderStyleMark, "ClearSelectedHolderStyleMark", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::FindModifiedGlyph, "FindModifiedGlyph", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ApplyBorderColor, "ApplyBorderColor", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ApplyBorder, "ApplyBorder", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ApplyBorderStyle, "ApplyBorderStyle", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ApplyFillBitmap, "ApplyFillBitmap", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetMarkFromSelection, "SetMarkFromSelection", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SelectIfDefinitionMarked, "SelectIfDefinitionMarked", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ScaleAndMoveMarked, "ScaleAndMoveMarked", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::FillOn, "FillOn", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::FillOff, "FillOff", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ApplyFillDialog, "ApplyFillDialog", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetDropShadow, "SetDropShadow", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ApplyShadowDialog, "ApplyShadowDialog", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::RevertFillDialog, "RevertFillDialog", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::RevertShadowDialog, "RevertShadowDialog", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::RevertBorderDialog, "RevertBorderDialog", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ApplyBorderDialog, "ApplyBorderDialog", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ResetBitmapFill, "ResetBitmapFill", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ResetBitmapFillOf, "ResetBitmapFillOf", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::AlignLeft, "AlignLeft", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::AlignRight, "AlignRight", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::AlignTop, "AlignTop", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::AlignBottom, "AlignBottom", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::AlignHorizCenter, "AlignHorizCenter", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::AlignVertCenter, "AlignVertCenter", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetMaskIfInRange, "SetMaskIfInRange", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::RemoveDropShadow, "RemoveDropShadow", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ClearMask, "ClearMask", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::AssignMaskToLayers, "AssignMaskToLayers", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::CountMaskLayer, "CountMaskLayer", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::SetEasingIfEditable, "SetEasingIfEditable", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::WritePlacement, "WritePlacement", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::DrawInContext, "DrawInContext", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::RemoveAllEffects, "RemoveAllEffects", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::AddToSelectionProperties, "AddToSelectionProperties", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::RemoveFadeIn, "RemoveFadeIn", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::RemoveFadeOut, "RemoveFadeOut", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::RemoveExpand, "RemoveExpand", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::RemoveShrink, "RemoveShrink", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::RemoveZoomIn, "RemoveZoomIn", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::RemoveZoomOut, "RemoveZoomOut", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::RemoveSpin, "RemoveSpin", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::RemoveRotate, "RemoveRotate", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::ApplyOwnGradient, "ApplyOwnGradient", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::PrepareGradientEdit, "PrepareGradientEdit", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::DeselectOutline, "DeselectOutline", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::FindDefinitionUse, "FindDefinitionUse", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ToggleOpenShapeCount, "ToggleOpenShapeCount", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::TraceVertexUse, "TraceVertexUse", GroupRule::EachChild, GroupWalk::Forward},        {GroupOp::GetSelectedPointPosition, "GetSelectedPointPosition", GroupRule::AllChildren, GroupWalk::Forward},
        {GroupOp::SelectPointAt, "SelectPointAt", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SelectPointsInRect, "SelectPointsInRect", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::BeginSymbolPointEdit, "BeginSymbolPointEdit", GroupRule::AnyChild, GroupWalk::Reverse},
        {GroupOp::IsOverPoint, "IsOverPoint", GroupRule::AnyChild, GroupWalk::Reverse},
        {GroupOp::PickColor, "PickColor", GroupRule::AnyChild, GroupWalk::Reverse},
        {GroupOp::PickGradient, "PickGradient", GroupRule::AnyChild, GroupWalk::Reverse},
        {GroupOp::SelectSkeletonPointAt, "SelectSkeletonPointAt", GroupRule::ChildrenThenGroup, GroupWalk::Forward},
        {GroupOp::SelectSkeletonPointsInRect, "SelectSkeletonPointsInRect", GroupRule::ChildrenThenGroup, GroupWalk::Reverse},
        {GroupOp::ConvertSelectedControlPoints, "ConvertSelectedControlPoints", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ExtendBounds, "ExtendBounds", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ExtendMarkedBounds, "ExtendMarkedBounds", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::BindPointsToBones, "BindPointsToBones", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::TakeOverBindings, "TakeOverBindings", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::MarkBoundBonePoints, "MarkBoundBonePoints", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ScheduleEffects, "ScheduleEffects", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::AppendConversionScript, "AppendConversionScript", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::RemoveMotionScriptEffect, "RemoveMotionScriptEffect", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::Remove3dEffect, "Remove3dEffect", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::RemoveFilterV8, "RemoveFilterV8", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::RemoveFilterV10, "RemoveFilterV10", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::RemoveCssEffect, "RemoveCssEffect", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::RemoveTextillateEffect, "RemoveTextillateEffect", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::DeleteSelectedPoints, "DeleteSelectedPoints", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::DeleteSelectedControlPoints, "DeleteSelectedControlPoints", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::MoveSelectedPointTo, "MoveSelectedPointTo", GroupRule::AnyChild, GroupWalk::Forward},
        {GroupOp::SetBoneMarks, "SetBoneMarks", GroupRule::ChildrenThenGroup, GroupWalk::Forward},
        {GroupOp::ReplaceDefinition, "ReplaceDefinition", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ResetJQueryOnSelected, "ResetJQueryOnSelected", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::IsUnderCursor, "IsUnderCursor", GroupRule::AnyChild, GroupWalk::Reverse},
        {GroupOp::SelectPointsOfSelectedParents, "SelectPointsOfSelectedParents", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SelectControlPointsOfSelectedParents, "SelectControlPointsOfSelectedParents", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::DeselectSkeletonPoints, "DeselectSkeletonPoints", GroupRule::ChildrenThenGroup, GroupWalk::Forward},
        {GroupOp::NotifyPoints, "NotifyPoints", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::NotifyMarkedPoints, "NotifyMarkedPoints", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::MarkSelectedControlParents, "MarkSelectedControlParents", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SnapOwnJoints, "SnapOwnJoints", GroupRule::ChildrenThenGroup, GroupWalk::Forward},
        {GroupOp::AddQuickEffect, "AddQuickEffect", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::ModifyQuickEffect, "ModifyQuickEffect", GroupRule::WholeIfSelected, GroupWalk::Forward},
        {GroupOp::WriteDefinitionExtras, "WriteDefinitionExtras", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetComponentDsOnSelected, "SetComponentDsOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetUfOnSelected, "SetUfOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetComponentVersionOnSelected, "SetComponentVersionOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetAutoHideOnSelected, "SetAutoHideOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetSlideShowNaOnSelected, "SetSlideShowNaOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetSlideShowLOnSelected, "SetSlideShowLOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetMediaPlayerSbOnSelected, "SetMediaPlayerSbOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetMediaPlayerSmOnSelected, "SetMediaPlayerSmOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetMediaPlayerValueOnSelected, "SetMediaPlayerValueOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetMediaPlayerSdOnSelected, "SetMediaPlayerSdOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetMediaPlayerFtOnSelected, "SetMediaPlayerFtOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetMediaPlayerAvOnSelected, "SetMediaPlayerAvOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetPlayerColorsOnSelected, "SetPlayerColorsOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetComponentBoOnSelected, "SetComponentBoOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetMenuIhOnSelected, "SetMenuIhOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetGroupChildValueOnSelected, "SetGroupChildValueOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetScrollPaneMpOnSelected, "SetScrollPaneMpOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetScrollPaneTextOnSelected, "SetScrollPaneTextOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetScrollPaneBtOnSelected, "SetScrollPaneBtOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetMultipleSelectionOnSelected, "SetMultipleSelectionOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetTbgOnSelected, "SetTbgOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetSliderHorizontalOnSelected, "SetSliderHorizontalOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetSliderRangeOnSelected, "SetSliderRangeOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetScrollPanePcOnSelected, "SetScrollPanePcOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleGradientOnSelected, "SetStyleGradientOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleLiquidOnSelected, "SetStyleLiquidOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleShadedOnSelected, "SetStyleShadedOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleArkOnSelected, "SetStyleArkOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleBgkOnSelected, "SetStyleBgkOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleBrkOnSelected, "SetStyleBrkOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleChkOnSelected, "SetStyleChkOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleFakOnSelected, "SetStyleFakOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleSbkOnSelected, "SetStyleSbkOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleStkOnSelected, "SetStyleStkOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleSekOnSelected, "SetStyleSekOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleTckOnSelected, "SetStyleTckOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetStyleTskOnSelected, "SetStyleTskOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetComponentBanBthOnSelected, "SetComponentBanBthOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetSlideShowSsOnSelected, "SetSlideShowSsOnSelected", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::SetTextAttributesOnSelected, "SetTextAttributesOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetFontAliasOnSelected, "SetFontAliasOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetWidgetValueAOnSelected, "SetWidgetValueAOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetWidgetValueBOnSelected, "SetWidgetValueBOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetHorizontalAOnSelected, "SetHorizontalAOnSelected", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::SetHorizontalBOnSelected, "SetHorizontalBOnSelected", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::ResetComponentOnSelected, "ResetComponentOnSelected", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::Set3DValue1OnSelected, "Set3DValue1OnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::Set3DValue2OnSelected, "Set3DValue2OnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::Set3DValue3OnSelected, "Set3DValue3OnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::Set3DValue4OnSelected, "Set3DValue4OnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::Set3DValue5OnSelected, "Set3DValue5OnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::Set3DValue6OnSelected, "Set3DValue6OnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::Set3DValue7OnSelected, "Set3DValue7OnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::Set3DValue8OnSelected, "Set3DValue8OnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetTextFieldValueAOnSelected, "SetTextFieldValueAOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetTextFieldValueBOnSelected, "SetTextFieldValueBOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetTextFieldValueCOnSelected, "SetTextFieldValueCOnSelected", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::SetSwfValueAOnSelected, "SetSwfValueAOnSelected", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::SetSwfValueBOnSelected, "SetSwfValueBOnSelected", GroupRule::EachChild, GroupWalk::Reverse},
        {GroupOp::ScaleByFactorAbout, "ScaleByFactorAbout", GroupRule::EachChild, GroupWalk::Forward},
        {GroupOp::ApplyToSelectedSkeleton, "ApplyToSelectedSkeleton", GroupRule::EachChild, GroupWalk::Forward},
};
// The array takes its size from the rows, so a forgotten or doubled row stops the build here
// instead of shifting the lookups after it. This relies on Count being the enumerator that follows
// the last operation.
static_assert(std::size(kRules) == static_cast<size_t>(GroupOp::Count), "every forwarded operation has a row");

// The size check alone would accept two swapped rows. If the first two rows changed places, row 0
// would hold operation 1, and SetXTranslate would silently use the rule of SetYTranslate;
// comparing each row's op with its index catches that at compile time.
constexpr bool RowsInOrder()
{
    for (size_t i = 0; i < std::size(kRules); ++i)
        if (kRules[i].op != static_cast<GroupOp>(i))
            return false;
    return true;
}
static_assert(RowsInOrder(), "the rows follow the operations' order");

// Visits the children in the row's order while `ask` answers true.
template <class Ask>
void Walk(const CShapeGroup& group, GroupWalk walk, Ask&& ask)
{
    // The count is taken once before the walk. A callback that added or removed children would
    // therefore make the remaining indexes point at other children or past the end, so `ask` must
    // leave the child list alone.
    const int n = group.GetChildCount();
    for (int k = 0; k < n; ++k) {
        // With three children a forward walk visits 0, 1, 2 and a reverse walk visits 2, 1, 0,
        // since n - 1 - k runs from 2 down to 0.
        ShapeByFrame* child = group.GetChildAt(walk == GroupWalk::Forward ? k : n - 1 - k);
        // An empty slot is passed over without being asked, so it neither ends the walk nor counts
        // as a refusal.
        if (child && !ask(*child))
            return;
    }
}

// The answer of the children by the row's rule; `ask` answers an int.
template <class Ask>
int ByRule(const CShapeGroup& group, GroupOp op, Ask&& ask)
{
    const GroupRuleEntry& row = GroupRuleOf(op);
    // Stays 0 when there is no child to ask, except under AllChildren, which sets its own starting
    // value.
    int answer = 0;
    switch (row.rule) {
    // Starts from yes and ends at the first child that answers 0. A group without children
    // therefore answers 1. Children answering 1, 0, 1 in a forward walk give 0, and the third is
    // not asked, so its side effects do not happen either.
    case GroupRule::AllChildren:
        answer = 1;
        Walk(group, row.walk, [&](ShapeByFrame& child) { return ask(child) ? true : (answer = 0, false); });
        break;
    // Ends at the first child with a nonzero answer and reduces it to 1. Children answering 0, 5,
    // 1 in a forward walk give 1 after two calls; without children the answer is 0.
    case GroupRule::AnyChild:
        Walk(group, row.walk, [&](ShapeByFrame& child) { return ask(child) ? (answer = 1, false) : true; });
        break;
    // The remaining rules visit all children and keep the answer of the last one visited, not a
    // sum or a combination. Children 0 and 1 answering 1 and 0 give 0 in a forward walk but 1 in a
    // reverse walk, so changing a row's direction can change the returned value as well as the
    // order of the work.
    default:
        Walk(group, row.walk, [&](ShapeByFrame& child) { return answer = ask(child), true; });
        break;
    }
    return answer;
}

// For operations that answer with a pointer, which ByRule cannot carry. Only the direction of the
// row is used here; stopping at the first non-null answer is built in, whatever rule the row
// names.
template <class T, class Ask>
T* FirstOf(const CShapeGroup& group, GroupOp op, Ask&& ask)
{
    T* found = nullptr;
    // The assignment inside the negation is intended: the walk goes on while the answer just
    // stored is null. When it ends early, `found` holds the answer that ended it, and when no
    // child answers it holds null.
    Walk(group, GroupRuleOf(op).walk, [&](ShapeByFrame& child) { return !(found = ask(child)); });
    return found;
}

}  // namespace

const GroupRuleEntry& GroupRuleOf(GroupOp op)
{
    // There is no range check, so `op` must be one of the operations and not Count. The checks on
    // the table are what make this direct index land on the right row.
    return kRules[static_cast<size_t>(op)];
}

// These macros work only inside members of CShapeGroup, because they use `*this`, and the lambda
// names the child `c`. It captures by reference, so a counter or flag passed in `call` is the
// caller's own variable and is shared by all the children visited. This form passes on the child's
// number, with a bool becoming 1 or 0.
#define EACH(op, call) ByRule(*this, GroupOp::op, [&](ShapeByFrame& c) { return static_cast<int>(c.call); })
// The answer is a fixed 0, so this form suits rows that visit all children. Under AllChildren the
// walk would stop after the first child, because 0 counts as a refusal there.
#define EACH_VOID(op, call) ByRule(*this, GroupOp::op, [&](ShapeByFrame& c) { c.call; return 0; })
// Reduces a returned pointer to 1 or 0, because ByRule works with ints. The methods using it here
// drop that number and return the group or the ShapeByFrame result instead.
#define EACH_OBJECT(op, call) ByRule(*this, GroupOp::op, [&](ShapeByFrame& c) { return c.call ? 1 : 0; })

// The children's returned pointers are dropped and the group answers with itself, also when it is
// empty, so the caller goes on working with the group and not with one of its members.
ShapeByFrame* CShapeGroup::SetXTranslate(float x) { EACH_OBJECT(SetXTranslate, SetXTranslate(x)); return this; }
ShapeByFrame* CShapeGroup::SetYTranslate(float y) { EACH_OBJECT(SetYTranslate, SetYTranslate(y)); return this; }
ShapeByFrame* CShapeGroup::MoveBy(float dx, float dy) { EACH_OBJECT(MoveBy, MoveBy(dx, dy)); return this; }
void CShapeGroup::SetBodyColor(uint32_t color) { EACH_VOID(SetBodyColor, SetBodyColor(color)); }
void CShapeGroup::SetBodyTransparency(int value) { EACH_VOID(SetBodyTransparency, SetBodyTransparency(value)); }
void CShapeGroup::SetBos(float style) { EACH_VOID(SetBos, SetBos(style)); }
void CShapeGroup::ApplyHitAreaValue(int value) { EACH_VOID(ApplyHitAreaValue, ApplyHitAreaValue(value)); }
void CShapeGroup::ApplyLineSpacing(int value) { EACH_VOID(ApplyLineSpacing, ApplyLineSpacing(value)); }
void CShapeGroup::ApplyTextAlignment(int value) { EACH_VOID(ApplyTextAlignment, ApplyTextAlignment(value)); }
// The settings reach all children, and the returned number is the answer of the last one. Many of
// the int commands below work in this way: the return value describes one child, while the effect
// of the call may have touched several.
int CShapeGroup::ApplyTextFieldSettings(const CScrollSpecValues& values)
{
    return EACH(ApplyTextFieldSettings, ApplyTextFieldSettings(values));
}
void CShapeGroup::DeselectAllPoints() { EACH_VOID(DeselectAllPoints, DeselectAllPoints()); }
void CShapeGroup::DeselectDrawingPoints() { EACH_VOID(DeselectDrawingPoints, DeselectDrawingPoints()); }
void CShapeGroup::DeselectPoints() { EACH_VOID(DeselectPoints, DeselectPoints()); }
void CShapeGroup::DeselectControlPoints() { EACH_VOID(DeselectControlPoints, DeselectControlPoints()); }
void CShapeGroup::PropagatePointSelection() { EACH_VOID(PropagatePointSelection, PropagatePointSelection()); }
void CShapeGroup::MarkSelectedPointParents() { EACH_VOID(MarkSelectedPointParents, MarkSelectedPointParents()); }
void CShapeGroup::RemoveAllVertices() { EACH_VOID(RemoveAllVertices, RemoveAllVertices()); }
// The same three pointers go to each child unchanged; deciding whether the definition or the
// vertex parent concerns it is left to the child.
void CShapeGroup::ReplaceVertexOfParent(const CShapeParent* definition, CVertexParent* vertexParent,
                                        CVertexParent* newParent)
{
    EACH_VOID(ReplaceVertexOfParent, ReplaceVertexOfParent(definition, vertexParent, newParent));
}
int CShapeGroup::ClearHolderPointMark() { return EACH(ClearHolderPointMark, ClearHolderPointMark()); }
int CShapeGroup::MarkHolderWithSelectedPoints() { return EACH(MarkHolderWithSelectedPoints, MarkHolderWithSelectedPoints()); }
// All children are asked, because its row is EachChild, and the bool comes from the last one in
// list order.
bool CShapeGroup::CheckSelectedAndEditable() const { return EACH(CheckSelectedAndEditable, CheckSelectedAndEditable()); }
// Children are drawn in list order, so a later child comes out over an earlier one where they
// overlap. HitTestPoint walks the other way for the same reason: the child drawn last is the first
// to be tried.
void CShapeGroup::Draw(const ShapeDrawRequest& request) { EACH_VOID(Draw, Draw(request)); }

// Not driven by the table, as the choice depends on more than the selection. There are two
// outcomes: each child draws its own handles, or the group draws four corner squares around its
// joint box.
void CShapeGroup::DrawHandles(CDibSurface& surface, int skip, int showUnselected, uint32_t color,
                              uint32_t pointColor, IntPoint origin, float zoom) const
{
    // A group that is itself a mask currently shown as one gets no handles, and neither do its
    // children, since the return comes before the loop.
    if (!IsShown() || skip || (IsMask() && IsMaskShown()))
        return;
    // With showUnselected set, even a group selected as a whole hands the work to its children, so
    // the corner squares appear only for a whole selection without that flag.
    if (!IsSelectedAsWhole() || showUnselected) {
        for (int i = 0; i < GetChildCount(); ++i)
            if (const ShapeByFrame* child = GetChildAt(i))
                child->DrawHandles(surface, skip, showUnselected, color, pointColor, origin, zoom);
        return;
    }
    CRect box;
    // This is the group's own version, the union of the children's boxes at the same origin and
    // zoom, so the squares follow the children and not a stored size. An empty group yields the
    // box 0, 0, 1, 1.
    GetBoundingRect(box, CPoint{origin.x, origin.y}, zoom);
    const int h = GetHandleSize();
    // Runs clockwise from the top left corner on a surface whose y grows downwards.
    const int corners[4][2] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom},
                               {box.left, box.bottom}};
    surface.SetPenWidth(1);
    surface.SetPenColor(color);
    for (const auto& c : corners) {
        // The handle size is used as half the side of the square. With h = 3 and a corner at (10,
        // 20) the fill starts at (7, 17) and is 6 by 6, while the frame below is given as edges,
        // 7, 17, 13, 23. One call takes a width and a height, the other two corners, so both need
        // changing together.
        surface.BlendRect(c[0] - h, c[1] - h, 2 * h, 2 * h, GetHandleRed(), GetHandleGreen(), GetHandleBlue(),
                          GetHandleAlpha());
        surface.DrawFrameRect(c[0] - h, c[1] - h, c[0] + h, c[1] + h);
    }
}

void CShapeGroup::DrawSkeletonHandles(CDibSurface& surface, int skip, int showUnselected, uint32_t color,
                                      uint32_t pointColor, IntPoint origin, float zoom) const
{
    // A group that cannot be edited hides the skeleton handles of its children too, even if a
    // child by itself is editable.
    if (!IsEditable())
        return;
    // The group's own skeleton is drawn before those of the children, so a child's handles end up
    // on top. This is the opposite of the ChildrenThenGroup operations, where the group comes
    // last.
    ShapeByFrame::DrawSkeletonHandles(surface, skip, showUnselected, color, pointColor, origin, zoom);
    for (int i = 0; i < GetChildCount(); ++i)
        if (const ShapeByFrame* child = GetChildAt(i))
            child->DrawSkeletonHandles(surface, skip, showUnselected, color, pointColor, origin, zoom);
}

void CShapeGroup::DrawSkeletonBindingMarkers(CDibSurface& surface, IntPoint origin, float zoom) const
{
    // Same gate and same order as DrawSkeletonHandles, so the markers and the handles appear for
    // the same groups.
    if (!IsEditable())
        return;
    ShapeByFrame::DrawSkeletonBindingMarkers(surface, origin, zoom);
    for (int i = 0; i < GetChildCount(); ++i)
        if (const ShapeByFrame* child = GetChildAt(i))
            child->DrawSkeletonBindingMarkers(surface, origin, zoom);
}
// The limits and `found` are the caller's variables and pass from child to child, so each child
// extends what the earlier ones left. The caller must set them up before the first call, because
// the group itself does not initialise them. The same holds for the other Extend methods.
void CShapeGroup::ExtendSelectedBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom,
                                       int& top, int& found) const
{
    EACH_VOID(ExtendSelectedBounds, ExtendSelectedBounds(rect, origin, zoom, right, left, bottom, top, found));
}
void CShapeGroup::ExtendBoundsF(CPoint origin, float zoom, float& right, float& left, float& bottom, float& top,
                                int& found) const
{
    EACH_VOID(ExtendBoundsF, ExtendBoundsF(origin, zoom, right, left, bottom, top, found));
}
void CShapeGroup::ExtendSelectedPointBounds(CPoint origin, float zoom, int& maxX, int& minX, int& maxY, int& minY,
                                            int& found) const
{
    EACH_VOID(ExtendSelectedPointBounds, ExtendSelectedPointBounds(origin, zoom, maxX, minX, maxY, minY, found));
}
// The total is in `count`, which all children add to through the same reference; the return value
// is only the last child's answer.
int CShapeGroup::CountSelected(int& count) const { return EACH(CountSelected, CountSelected(count)); }
void CShapeGroup::ReportIfEmpty() { EACH_VOID(ReportIfEmpty, ReportIfEmpty()); }
// Walks from the last child to the first. Each child receives the same point, not one shifted by
// its place in the group.
ShapeByFrame* CShapeGroup::SetReferencePoint(float x, float y)
{
    EACH_OBJECT(SetReferencePoint, SetReferencePoint(x, y));
    return this;
}
void CShapeGroup::SetEasing(int easing) { EACH_VOID(SetEasing, SetEasing(easing)); }

// The methods from here to MatchRotationCenter need the agreement of all children and stop at the
// first one that refuses. An empty group agrees with each of them, since nobody refuses, so a true
// answer alone does not prove that something is selected.
bool CShapeGroup::HasNoSelectedTextOrSymbol() const { return EACH(HasNoSelectedTextOrSymbol, HasNoSelectedTextOrSymbol()); }
// The two flags are filled as the walk goes. When a child answers false the later children are not
// visited, so the flags then describe only part of the group and should be read together with the
// return value.
bool CShapeGroup::ClassifySelectedSymbols(int& buttonFound, int& otherFound) const
{
    return EACH(ClassifySelectedSymbols, ClassifySelectedSymbols(buttonFound, otherFound));
}
bool CShapeGroup::AreSelectedAllButtons() const { return EACH(AreSelectedAllButtons, AreSelectedAllButtons()); }
bool CShapeGroup::AreSelectedAllSprites() const { return EACH(AreSelectedAllSprites, AreSelectedAllSprites()); }
bool CShapeGroup::AreSelectedAllTexts() const { return EACH(AreSelectedAllTexts, AreSelectedAllTexts()); }
bool CShapeGroup::AreSelectedAllTextFields() const { return EACH(AreSelectedAllTextFields, AreSelectedAllTextFields()); }
bool CShapeGroup::HasNoSelectedTextField() const { return EACH(HasNoSelectedTextField, HasNoSelectedTextField()); }
// The count is complete only when the answer is true; a refusal ends the walk and leaves the
// number reached so far in `count`.
bool CShapeGroup::CountSelectedWithGradient(int& count) const
{
    return EACH(CountSelectedWithGradient, CountSelectedWithGradient(count));
}
bool CShapeGroup::CountSelectedWithFillBitmap(int& count) const
{
    return EACH(CountSelectedWithFillBitmap, CountSelectedWithFillBitmap(count));
}
// `found` is passed by reference through all children and into nested groups. That is how a child
// can learn that a sibling was already found, which its own state could not tell it, so the caller
// must set it before the outermost call and not reset it between children.
bool CShapeGroup::IsSingleSelectedSymbol(int& found) const { return EACH(IsSingleSelectedSymbol, IsSingleSelectedSymbol(found)); }
bool CShapeGroup::IsSingleSelection(int& found) const { return EACH(IsSingleSelection, IsSingleSelection(found)); }
bool CShapeGroup::IsSingleSelectedSprite(int& found) const { return EACH(IsSingleSelectedSprite, IsSingleSelectedSprite(found)); }
bool CShapeGroup::IsSingleSelectedNonText(int& found) const
{
    return EACH(IsSingleSelectedNonText, IsSingleSelectedNonText(found));
}
bool CShapeGroup::IsSingleSelectedTextButton(int& found) const
{
    return EACH(IsSingleSelectedTextButton, IsSingleSelectedTextButton(found));
}
// Although it remembers something, this follows the all-children rule too: once a child answers
// false, the children after it are not called.
bool CShapeGroup::RememberSelectedButton() const { return EACH(RememberSelectedButton, RememberSelectedButton()); }
bool CShapeGroup::RememberSelectedSprite() const { return EACH(RememberSelectedSprite, RememberSelectedSprite()); }
// Runs in reverse, and x and y are shared by all children, so what one child leaves in them is
// what the next one sees.
bool CShapeGroup::MatchRotationCenter(float& x, float& y) const { return EACH(MatchRotationCenter, MatchRotationCenter(x, y)); }

// From here to IsSelectedButton one agreeing child is enough, and the walk ends with it. An empty
// group answers false to all of them.
bool CShapeGroup::ContainsSymbol() const { return EACH(ContainsSymbol, ContainsSymbol()); }
bool CShapeGroup::IsInstanceOfMovie(const CZevMovie* movie) const { return EACH(IsInstanceOfMovie, IsInstanceOfMovie(movie)); }
bool CShapeGroup::HasSelectedEditable() const { return EACH(HasSelectedEditable, HasSelectedEditable()); }
bool CShapeGroup::IsAnySelected(int& found) const { return EACH(IsAnySelected, IsAnySelected(found)); }
// The walk ends at the first child that answers true, so `whole` and `points` hold what was
// gathered up to that child, not a survey of the whole group.
bool CShapeGroup::GetSelectionKind(int& whole, int& points) const
{
    return EACH(GetSelectionKind, GetSelectionKind(whole, points));
}
// As for the other Uses queries, the children after the first user are not asked. `found` is
// therefore not a count of uses across the group.
bool CShapeGroup::UsesSound(int& found, const CSwfSound* sound) const { return EACH(UsesSound, UsesSound(found, sound)); }
bool CShapeGroup::UsesBitmap(int& found, const CShapeBitmap* bitmap) const { return EACH(UsesBitmap, UsesBitmap(found, bitmap)); }
bool CShapeGroup::UsesFont(int& found, const CShapeFont* font) const { return EACH(UsesFont, UsesFont(found, font)); }
bool CShapeGroup::IsSelectedTextOfKind(int kind, int& found) const
{
    return EACH(IsSelectedTextOfKind, IsSelectedTextOfKind(kind, found));
}
bool CShapeGroup::IsSelectedEditable() const { return EACH(IsSelectedEditable, IsSelectedEditable()); }
bool CShapeGroup::IsSelectedButton() const { return EACH(IsSelectedButton, IsSelectedButton()); }

// Tries the children from last to first, which is topmost first given the order of Draw. The
// result is the shape the child itself answered with, so for a nested group it is the inner shape,
// not the group between. `index` and `kind` go to each child tried as the same variables; they are
// meaningful to the caller only with a non-null result.
ShapeByFrame* CShapeGroup::HitTestPoint(IntPoint point, int& index, int& kind, int vertexKind, int controlKind)
{
    return FirstOf<ShapeByFrame>(*this, GroupOp::HitTestPoint,
        [&](ShapeByFrame& c) { return c.HitTestPoint(point, index, kind, vertexKind, controlKind); });
}

// The reverse walk makes the last selected child win. With children 0 and 2 selected the answer
// comes from child 2, while the gradient and fill-bitmap searches walk forward and would take
// child 0 if both matched.
ShapeByFrame* CShapeGroup::FindSelected()
{
    return FirstOf<ShapeByFrame>(*this, GroupOp::FindSelected, [](ShapeByFrame& c) { return c.FindSelected(); });
}
ShapeByFrame* CShapeGroup::FindSelectedWithGradient()
{
    return FirstOf<ShapeByFrame>(*this, GroupOp::FindSelectedWithGradient,
                                 [](ShapeByFrame& c) { return c.FindSelectedWithGradient(); });
}
ShapeByFrame* CShapeGroup::FindSelectedWithFillBitmap()
{
    return FirstOf<ShapeByFrame>(*this, GroupOp::FindSelectedWithFillBitmap,
                                 [](ShapeByFrame& c) { return c.FindSelectedWithFillBitmap(); });
}
ShapeByFrame* CShapeGroup::FindSelectedText()
{
    return FirstOf<ShapeByFrame>(*this, GroupOp::FindSelectedText, [](ShapeByFrame& c) { return c.FindSelectedText(); });
}
// Forward walk, first non-null answer. Whether that parent is the only one with a selected point
// is judged by each child for itself; the group does not compare the children.
CVertexParent* CShapeGroup::GetSingleSelectedPointParent() const
{
    return FirstOf<CVertexParent>(*this, GroupOp::GetSingleSelectedPointParent,
                                  [](ShapeByFrame& c) { return c.GetSingleSelectedPointParent(); });
}

// A group selected as a whole is judged as one shape, and its children are not looked at.
// Otherwise the question goes down, so a selected group nested inside this one can still be found.
bool CShapeGroup::IsSingleSelectedGroup(int& found) const
{
    if (IsSelectedAsWhole())
        return ShapeByFrame::IsSingleSelectedGroup(found);
    // The children by the all-children rule.
    bool all = true;
    // Walk is used directly because the row's rule is WholeIfSelected, for which ByRule would
    // visit all children and return the last answer. Here the assignment both stores the answer
    // and stops the walk at the first false. Without children the result stays true.
    Walk(*this, GroupRuleOf(GroupOp::IsSingleSelectedGroup).walk,
         [&](ShapeByFrame& c) { return all = c.IsSingleSelectedGroup(found); });
    return all;
}

// The children are selected first and the group last, and the group's own result is returned. The
// qualified call is essential: a plain Select() would come back to this override and recurse
// without end. The same pattern serves the other methods that end in a ShapeByFrame call.
ShapeByFrame* CShapeGroup::Select()
{
    EACH_OBJECT(Select, Select());
    return ShapeByFrame::Select();
}
ShapeByFrame* CShapeGroup::Deselect()
{
    EACH_OBJECT(Deselect, Deselect());
    return ShapeByFrame::Deselect();
}
ShapeByFrame* CShapeGroup::SelectInAllFrames()
{
    EACH_OBJECT(SelectInAllFrames, SelectInAllFrames());
    return ShapeByFrame::SelectInAllFrames();
}
// The lock goes to the children as well as to the group, so both hold the same value afterwards,
// and a child later taken by itself is locked in the same way.
void CShapeGroup::SetLock(int value)
{
    EACH_VOID(SetLock, SetLock(value));
    ShapeByFrame::SetLock(value);
}
void CShapeGroup::MarkSelectedBonePointParents()
{
    EACH_VOID(MarkSelectedBonePointParents, MarkSelectedBonePointParents());
    ShapeByFrame::MarkSelectedBonePointParents();
}
// The children finish their update before the group's own skeleton is handled, the same order in
// which MarkSelectedBonePointParents visits them.
void CShapeGroup::UpdateMarkedBonePoints()
{
    EACH_VOID(UpdateMarkedBonePoints, UpdateMarkedBonePoints());
    ShapeByFrame::UpdateMarkedBonePoints();
}

// Point operations reach the children unless the group is selected as a
// whole while the tools move objects.
#define POINT_OP(op, call)                                                          \
    if (IsSelectedAsWhole() && !GetMainFrameState().m_PointEditMode)                 \
        return 0;                                                                   \
    return EACH(op, call)

// POINT_OP expands to a test with its own return and then a second return, so it must be the whole
// body of a method and not part of a larger statement. When the children are asked, the reverse
// walk ends at the first one that reports success, so one click changes a point in at most one
// child, the uppermost that accepts it.
int CShapeGroup::DeletePointAt(IntPoint point) { POINT_OP(DeletePointAt, DeletePointAt(point)); }
int CShapeGroup::ConvertPointAt(IntPoint point) { POINT_OP(ConvertPointAt, ConvertPointAt(point)); }
// `origin` and `zoom` are handed down unchanged, so all children judge the click in the same view
// coordinates.
int CShapeGroup::InsertPointAt(IntPoint point, IntPoint origin, float zoom)
{
    POINT_OP(InsertPointAt, InsertPointAt(point, origin, zoom));
}
int CShapeGroup::BendSegmentAt(IntPoint point) { POINT_OP(BendSegmentAt, BendSegmentAt(point)); }
// Shares the reverse walk with ExtendPath, so the child that allows the extension is also the
// first one offered the point, as long as its state has not changed between the two calls.
int CShapeGroup::CanExtendPath() const { POINT_OP(CanExtendPath, CanExtendPath()); }
int CShapeGroup::ExtendPath(IntPoint point) { POINT_OP(ExtendPath, ExtendPath(point)); }
// Only asks, so its forward walk gives the same yes or no as a reverse one would if the children
// merely look.
int CShapeGroup::IsPointAt(IntPoint point) const { POINT_OP(IsPointAt, IsPointAt(point)); }
// The vertex goes to the first child that accepts the definition, and the later children are not
// tried. Like the mouse operations, it answers 0 without asking anyone when the group is selected
// as a whole outside point editing.
int CShapeGroup::AddVertexIfDefinition(const CShapeParent* definition, CVertexParent* vertexParent)
{
    POINT_OP(AddVertexIfDefinition, AddVertexIfDefinition(definition, vertexParent));
}
int CShapeGroup::IsSegmentAt(IntPoint point) const { POINT_OP(IsSegmentAt, IsSegmentAt(point)); }
int CShapeGroup::IsStraightSegmentAt(IntPoint point) const { POINT_OP(IsStraightSegmentAt, IsStraightSegmentAt(point)); }

// The children add their colours in list order, which fixes the order in which new swatches can
// appear.
int CShapeGroup::AddBodyColorToSwatches()
{
    return EACH(AddBodyColorToSwatches, AddBodyColorToSwatches());
}

// Like the movement methods, it reports the group itself and not what the children returned.
ShapeByFrame* CShapeGroup::InvertBodyColor()
{
    EACH_OBJECT(InvertBodyColor, InvertBodyColor());
    return this;
}

// All children receive the same index and colour, so shapes in one group that refer to the same
// swatch are changed in one call.
int CShapeGroup::ReplaceSwatchColor(int index, uint32_t color, int transparency)
{
    return EACH(ReplaceSwatchColor, ReplaceSwatchColor(index, color, transparency));
}

int CShapeGroup::ReplaceSwatchColor2(int index, uint32_t color, int transparency)
{
    return EACH(ReplaceSwatchColor2, ReplaceSwatchColor2(index, color, transparency));
}

int CShapeGroup::OpenSelected()
{
    return EACH(OpenSelected, OpenSelected());
}

int CShapeGroup::CloseSelected()
{
    return EACH(CloseSelected, CloseSelected());
}

int CShapeGroup::ClearNmOnSelected()
{
    return EACH(ClearNmOnSelected, ClearNmOnSelected());
}

int CShapeGroup::SetNmOnSelected()
{
    return EACH(SetNmOnSelected, SetNmOnSelected());
}

// Goes to the children and leaves the group's own state to them: no ShapeByFrame step follows, and
// the number returned is that of the last child.
int CShapeGroup::MakeMask()
{
    return EACH(MakeMask, MakeMask());
}

int CShapeGroup::Unmask()
{
    return EACH(Unmask, Unmask());
}

int CShapeGroup::SetSymbolFlagOn()
{
    return EACH(SetSymbolFlagOn, SetSymbolFlagOn());
}

int CShapeGroup::SetSymbolFlagOff()
{
    return EACH(SetSymbolFlagOff, SetSymbolFlagOff());
}

// The same depth is passed to all children; none of them gets a depth counted up from its position
// in the group.
int CShapeGroup::SetMaskDepthOnSelected(int depth)
{
    return EACH(SetMaskDepthOnSelected, SetMaskDepthOnSelected(depth));
}

int CShapeGroup::SetReadOnlyOnSelected(int value)
{
    return EACH(SetReadOnlyOnSelected, SetReadOnlyOnSelected(value));
}

int CShapeGroup::SetXsOnSelected(int value)
{
    return EACH(SetXsOnSelected, SetXsOnSelected(value));
}

int CShapeGroup::SetWordWrapOnSelected(int value)
{
    return EACH(SetWordWrapOnSelected, SetWordWrapOnSelected(value));
}

int CShapeGroup::SetHtmlOnSelected(int value)
{
    return EACH(SetHtmlOnSelected, SetHtmlOnSelected(value));
}

int CShapeGroup::SetMultilineOnSelected(int value)
{
    return EACH(SetMultilineOnSelected, SetMultilineOnSelected(value));
}

int CShapeGroup::SetBorderOnSelected(int value)
{
    return EACH(SetBorderOnSelected, SetBorderOnSelected(value));
}

int CShapeGroup::SetPasswordOnSelected(int value)
{
    return EACH(SetPasswordOnSelected, SetPasswordOnSelected(value));
}

int CShapeGroup::SetScrollBarOnSelected(int value)
{
    return EACH(SetScrollBarOnSelected, SetScrollBarOnSelected(value));
}

int CShapeGroup::SetBlendModeOnSelected(int mode)
{
    return EACH(SetBlendModeOnSelected, SetBlendModeOnSelected(mode));
}

// `found` is shared by the children and survives the walk, so it can carry news from an earlier
// child that the return value, taken from the last child, does not.
int CShapeGroup::ClearHolderStyleMarkFound(int& found)
{
    return EACH(ClearHolderStyleMarkFound, ClearHolderStyleMarkFound(found));
}

void CShapeGroup::ClearHolderStyleMark()
{
    EACH_VOID(ClearHolderStyleMark, ClearHolderStyleMark());
}

int CShapeGroup::EndHolderPointEdit()
{
    return EACH(EndHolderPointEdit, EndHolderPointEdit());
}

int CShapeGroup::ClearSelectedHolderStyleMark()
{
    return EACH(ClearSelectedHolderStyleMark, ClearSelectedHolderStyleMark());
}

CModifiedGlyph* CShapeGroup::FindModifiedGlyph(const std::string& key) const
{
    // Every child is asked; the last one holding the state answers.
    CModifiedGlyph* found = nullptr;
    // Walk is used directly because the answer is a pointer and FirstOf would stop too early.
    Walk(*this, GroupRuleOf(GroupOp::FindModifiedGlyph).walk, [&](ShapeByFrame& c) {
        // Only a non-null answer is stored, so a later child without the key does not erase the
        // result of an earlier one. If children 0 and 2 both have it, the answer is that of child
        // 2.
        if (CModifiedGlyph* state = c.FindModifiedGlyph(key))
            found = state;
        return true;
    });
    return found;
}

void CShapeGroup::ApplyBorderColor()
{
    EACH_VOID(ApplyBorderColor, ApplyBorderColor());
}

void CShapeGroup::ApplyBorder()
{
    EACH_VOID(ApplyBorder, ApplyBorder());
}

void CShapeGroup::ApplyBorderStyle()
{
    EACH_VOID(ApplyBorderStyle, ApplyBorderStyle());
}

// The same bitmap pointer and the same placement values go to each child, so the fill is not
// spread as one picture over the group's joint box by this method.
void CShapeGroup::ApplyFillBitmap(CShapeBitmap* bitmap, float scaleX, float scaleY, float rotate0, float rotate1, float x, float y)
{
    EACH_VOID(ApplyFillBitmap, ApplyFillBitmap(bitmap, scaleX, scaleY, rotate0, rotate1, x, y));
}

void CShapeGroup::SetMarkFromSelection(int all)
{
    EACH_VOID(SetMarkFromSelection, SetMarkFromSelection(all));
}

void CShapeGroup::SelectIfDefinitionMarked()
{
    EACH_VOID(SelectIfDefinitionMarked, SelectIfDefinitionMarked());
}

// The centre and the shift are common to all children, so the marked ones keep their arrangement
// while being scaled and moved.
void CShapeGroup::ScaleAndMoveMarked(int all, float factor, float cx, float cy, float dx, float dy)
{
    EACH_VOID(ScaleAndMoveMarked, ScaleAndMoveMarked(all, factor, cx, cy, dx, dy));
}

int CShapeGroup::FillOn()
{
    return EACH(FillOn, FillOn());
}

int CShapeGroup::FillOff()
{
    return EACH(FillOff, FillOff());
}

namespace {

// A group changes when a member does; else it is refused when one is.
template <class Ask>
int MembersChange(const CShapeGroup& group, Ask&& ask)
{
    // A positive answer ends the loop at once. A negative one is kept but the search goes on,
    // since a later positive answer must win over it, and a 0 never replaces anything. Answers 0,
    // -1, 0 give -1; answers -1, 2, -1 give 2 after two children; without children, or with zeros
    // only, the result is 0.
    int answer = 0;
    for (int i = 0; i < group.GetChildCount() && answer <= 0; ++i)
        if (const ShapeByFrame* child = group.GetChildAt(i))
            if (const int change = ask(*child); change != 0)
                answer = change;
    return answer;
}

}  // namespace

// This question is const and changes nothing, which lets it be asked before FillOn or FillOff is
// carried out. A nested group answers by the same rule, so a single changeable shape deep inside
// makes the whole tree answer positive.
int CShapeGroup::FillChange(bool fill) const
{
    return MembersChange(*this, [fill](const ShapeByFrame& c) { return c.FillChange(fill); });
}

int CShapeGroup::BorderChange() const
{
    return MembersChange(*this, [](const ShapeByFrame& c) { return c.BorderChange(); });
}

// `textTarget` is one variable for all children, so what a child records there is seen by those
// after it and by the caller.
int CShapeGroup::ApplyFillDialog(const CFillDialogValues& dialog, int& textTarget)
{
    return EACH(ApplyFillDialog, ApplyFillDialog(dialog, textTarget));
}

void CShapeGroup::SetDropShadow(int on, int dx, int dy, uint32_t color, int transparency)
{
    EACH_VOID(SetDropShadow, SetDropShadow(on, dx, dy, color, transparency));
}

int CShapeGroup::ApplyShadowDialog(const CShadowDialogValues& dialog)
{
    return EACH(ApplyShadowDialog, ApplyShadowDialog(dialog));
}

// The revert methods pass through the same children in the same order as the matching apply
// methods. The group keeps no copy of the earlier values itself, so restoring them is up to each
// child.
int CShapeGroup::RevertFillDialog()
{
    return EACH(RevertFillDialog, RevertFillDialog());
}

int CShapeGroup::RevertShadowDialog()
{
    return EACH(RevertShadowDialog, RevertShadowDialog());
}

int CShapeGroup::RevertBorderDialog()
{
    return EACH(RevertBorderDialog, RevertBorderDialog());
}

int CShapeGroup::ApplyBorderDialog(const CBorderDialogValues& dialog)
{
    return EACH(ApplyBorderDialog, ApplyBorderDialog(dialog));
}

int CShapeGroup::ResetBitmapFill()
{
    return EACH(ResetBitmapFill, ResetBitmapFill());
}

// The definition is only passed down for the children to compare; the group does not filter them
// first.
int CShapeGroup::ResetBitmapFillOf(const CShapeParent* definition)
{
    return EACH(ResetBitmapFillOf, ResetBitmapFillOf(definition));
}

// The align methods hand the same coordinate to each child. No offset is worked out from the
// group's bounding box, so members are aligned one by one and the distances between them need not
// survive.
int CShapeGroup::AlignLeft(float x)
{
    return EACH(AlignLeft, AlignLeft(x));
}

int CShapeGroup::AlignRight(float x)
{
    return EACH(AlignRight, AlignRight(x));
}

int CShapeGroup::AlignTop(float y)
{
    return EACH(AlignTop, AlignTop(y));
}

int CShapeGroup::AlignBottom(float y)
{
    return EACH(AlignBottom, AlignBottom(y));
}

int CShapeGroup::AlignHorizCenter(float x)
{
    return EACH(AlignHorizCenter, AlignHorizCenter(x));
}

int CShapeGroup::AlignVertCenter(float y)
{
    return EACH(AlignVertCenter, AlignVertCenter(y));
}

// `top` and `bottom` are passed on as given, and each child tests its own place against them, so a
// mask may cover some members of a group and not others.
void CShapeGroup::SetMaskIfInRange(ShapeByFrame* mask, int top, int bottom)
{
    EACH_VOID(SetMaskIfInRange, SetMaskIfInRange(mask, top, bottom));
}

int CShapeGroup::RemoveDropShadow()
{
    return EACH(RemoveDropShadow, RemoveDropShadow());
}

// Walks in reverse and answers with the group itself.
ShapeByFrame* CShapeGroup::ClearMask()
{
    EACH_OBJECT(ClearMask, ClearMask());
    return this;
}

// The reverse order matters to anyone changing the key frame during this call: the last child in
// the list acts on it first. CountMaskLayer uses the same direction.
void CShapeGroup::AssignMaskToLayers(CVKeyFrame& keyFrame)
{
    EACH_VOID(AssignMaskToLayers, AssignMaskToLayers(keyFrame));
}

// `count` and `level` run on from child to child and are not reset here, so a caller can also add
// several shapes of a frame into the same pair.
void CShapeGroup::CountMaskLayer(int depth, int& count, int& level) const
{
    EACH_VOID(CountMaskLayer, CountMaskLayer(depth, count, level));
}

void CShapeGroup::SetEasingIfEditable(int easing)
{
    EACH_VOID(SetEasingIfEditable, SetEasingIfEditable(easing));
}

// The children write themselves in list order, the order in which Draw paints them. Reversing this
// row would reverse the order of the records in the output.
void CShapeGroup::WritePlacement(CExportSwf& writer, int flags)
{
    EACH_VOID(WritePlacement, WritePlacement(writer, flags));
}

// `edited` is passed down unchanged, so a child at any depth can compare itself with the
// definition being edited.
void CShapeGroup::DrawInContext(const CShapeParent* edited, const ShapeDrawRequest& request)
{
    EACH_VOID(DrawInContext, DrawInContext(edited, request));
}

// `changed` is the reliable way to learn about more than one child, as it is shared by all of
// them, while the return value belongs to the last child only.
int CShapeGroup::RemoveAllEffects(int& changed)
{
    return EACH(RemoveAllEffects, RemoveAllEffects(changed));
}

void CShapeGroup::WriteDefinitionExtras(CDocumentHost& document, const CVKeyFrame* keyFrame)
{
    EACH_VOID(WriteDefinitionExtras, WriteDefinitionExtras(document, keyFrame));
}

void CShapeGroup::AddToSelectionProperties(CSelectionProperties& properties) const
{
    // A group selected as a whole counts as one object.
    if (IsSelectedAsWhole()) {
        // The return that follows keeps the children out; without it the group would be entered
        // once as an object and then again through its members.
        ShapeByFrame::AddToSelectionProperties(properties);
        return;
    }
    EACH_VOID(AddToSelectionProperties, AddToSelectionProperties(properties));
}

// The effect of a group selected as a whole is held by the group, so it is removed there and the
// children keep theirs. In any other case each child is asked and decides by its own selection.
// The test stands here and not in ByRule: the WholeIfSelected row only supplies the direction for
// the second branch. The removal methods below follow the same two branches.
int CShapeGroup::RemoveFadeIn()
{
    if (IsSelectedAsWhole())
        return ShapeByFrame::RemoveFadeIn();
    return EACH(RemoveFadeIn, RemoveFadeIn());
}

int CShapeGroup::RemoveFadeOut()
{
    if (IsSelectedAsWhole())
        return ShapeByFrame::RemoveFadeOut();
    return EACH(RemoveFadeOut, RemoveFadeOut());
}

int CShapeGroup::RemoveExpand()
{
    if (IsSelectedAsWhole())
        return ShapeByFrame::RemoveExpand();
    return EACH(RemoveExpand, RemoveExpand());
}

int CShapeGroup::RemoveShrink()
{
    if (IsSelectedAsWhole())
        return ShapeByFrame::RemoveShrink();
    return EACH(RemoveShrink, RemoveShrink());
}

int CShapeGroup::RemoveZoomIn()
{
    if (IsSelectedAsWhole())
        return ShapeByFrame::RemoveZoomIn();
    return EACH(RemoveZoomIn, RemoveZoomIn());
}

int CShapeGroup::RemoveZoomOut()
{
    if (IsSelectedAsWhole())
        return ShapeByFrame::RemoveZoomOut();
    return EACH(RemoveZoomOut, RemoveZoomOut());
}

int CShapeGroup::RemoveSpin()
{
    if (IsSelectedAsWhole())
        return ShapeByFrame::RemoveSpin();
    return EACH(RemoveSpin, RemoveSpin());
}

int CShapeGroup::RemoveRotate()
{
    if (IsSelectedAsWhole())
        return ShapeByFrame::RemoveRotate();
    return EACH(RemoveRotate, RemoveRotate());
}

void CShapeGroup::ApplyOwnGradient(const CGradient* gradient)
{
    EACH_VOID(ApplyOwnGradient, ApplyOwnGradient(gradient));
}

// Written with Walk because a pointer is returned. All children are visited, so each can prepare
// itself and update `found`, and the pointer handed back is the one given by the last child
// visited.
CShapeParent* CShapeGroup::PrepareGradientEdit(int& found)
{
    CShapeParent* answer = nullptr;
    Walk(*this, GroupRuleOf(GroupOp::PrepareGradientEdit).walk, [&](ShapeByFrame& c) { return answer = c.PrepareGradientEdit(found), true; });
    return answer;
}

void CShapeGroup::DeselectOutline()
{
    EACH_VOID(DeselectOutline, DeselectOutline());
}

void CShapeGroup::FindDefinitionUse(const CShapeParent* definition, int& found) const
{
    EACH_VOID(FindDefinitionUse, FindDefinitionUse(definition, found));
}

// One flag passes through all children, so each starts from the value its predecessor left.
// Skipping a child or visiting one twice could change the final value, which is why the row must
// visit them all exactly once.
void CShapeGroup::ToggleOpenShapeCount(int& flag) const
{
    EACH_VOID(ToggleOpenShapeCount, ToggleOpenShapeCount(flag));
}

void CShapeGroup::TraceVertexUse(std::ostream& out, int frame, const CVertexParent* vertexParent) const
{
    EACH_VOID(TraceVertexUse, TraceVertexUse(out, frame, vertexParent));
}

// ---- Point tools, pickers and bone bindings ----

bool CShapeGroup::GetSelectedPointPosition(int& found, float& x, float& y) const
{
    // An all-children question: the walk ends at the first child answering 0, and x and y are then
    // whatever the visited children left in them. An empty group answers true without touching x,
    // y or `found`, so the caller should start `found` at a known value.
    return EACH(GetSelectedPointPosition, GetSelectedPointPosition(found, x, y)) != 0;
}
// No child ends this walk. `taken` is handed on instead, so a later child can see that an earlier
// one has already claimed the click and act accordingly.
void CShapeGroup::SelectPointAt(int flags, IntPoint point, int& changed, int& taken)
{
    EACH_VOID(SelectPointAt, SelectPointAt(flags, point, changed, taken));
}
void CShapeGroup::SelectPointsInRect(int flags, const PixelRect& rect, int& changed, int& added)
{
    EACH_VOID(SelectPointsInRect, SelectPointsInRect(flags, rect, changed, added));
}
// The first child from the end that starts an edit finishes the walk, so a single click does not
// open two symbols lying over each other.
int CShapeGroup::BeginSymbolPointEdit(IntPoint point) { return EACH(BeginSymbolPointEdit, BeginSymbolPointEdit(point)); }
int CShapeGroup::IsOverPoint() const { return EACH(IsOverPoint, IsOverPoint()); }
int CShapeGroup::IsOverSkeletonPoint() const
{
    const int n = GetChildCount();
    // The decrement sits in the condition, so with three children the body sees 2, 1, 0, and with
    // none it is not entered. The group's own skeleton is asked only when no child is under the
    // cursor.
    for (int k = n; k-- > 0;)
        if (const ShapeByFrame* child = GetChildAt(k); child && child->IsOverSkeletonPoint())
            return 1;
    return ShapeByFrame::IsOverSkeletonPoint();
}
// Only children up to the first hit, from the last one back, can write to `page`, so the colour
// comes from the uppermost shape that accepts the point.
int CShapeGroup::PickColor(IntPoint point, CColorPickPage& page) const { return EACH(PickColor, PickColor(point, page)); }
int CShapeGroup::PickGradient(IntPoint point, CGradientPickPage& page) const
{
    return EACH(PickGradient, PickGradient(point, page));
}
// The children get the first chance at the click. The group's own skeleton is then offered the
// same `changed` and `taken`, so it can tell whether a child has already reacted.
void CShapeGroup::SelectSkeletonPointAt(int flags, IntPoint point, int& changed, int& taken)
{
    EACH_VOID(SelectSkeletonPointAt, SelectSkeletonPointAt(flags, point, changed, taken));
    ShapeByFrame::SelectSkeletonPointAt(flags, point, changed, taken);
}
// A rectangle may catch points in several children, so all are visited, and the group's own
// skeleton adds to the same `changed` and `added` afterwards.
void CShapeGroup::SelectSkeletonPointsInRect(int flags, const PixelRect& rect, int& changed, int& added)
{
    EACH_VOID(SelectSkeletonPointsInRect, SelectSkeletonPointsInRect(flags, rect, changed, added));
    ShapeByFrame::SelectSkeletonPointsInRect(flags, rect, changed, added);
}
int CShapeGroup::ConvertSelectedControlPoints()
{
    return EACH(ConvertSelectedControlPoints, ConvertSelectedControlPoints());
}
void CShapeGroup::ExtendBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom, int& top,
    int& found) const
{
    EACH_VOID(ExtendBounds, ExtendBounds(rect, origin, zoom, right, left, bottom, top, found));
}
void CShapeGroup::ExtendMarkedBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom,
    int& top, int& found) const
{
    EACH_VOID(ExtendMarkedBounds, ExtendMarkedBounds(rect, origin, zoom, right, left, bottom, top, found));
}
// Binds to a skeleton supplied by the caller, the same one for all children.
// BindPointsToOwnSkeleton is the counterpart without that argument, where each shape uses its own
// bones.
void CShapeGroup::BindPointsToBones(CSkeleton* skeleton, const CShapeFootPrint& footprint, int offsetX, int offsetY)
{
    EACH_VOID(BindPointsToBones, BindPointsToBones(skeleton, footprint, offsetX, offsetY));
}
// Every child receives the whole `old` shape. TakeOverPointBindings differs in that it splits the
// old shape and gives each child its counterpart.
void CShapeGroup::TakeOverBindings(CSkeleton* skeleton, const ShapeByFrame* old)
{
    EACH_VOID(TakeOverBindings, TakeOverBindings(skeleton, old));
}
void CShapeGroup::MarkBoundBonePoints(CSkeleton* skeleton) const
{
    EACH_VOID(MarkBoundBonePoints, MarkBoundBonePoints(skeleton));
}

// Each child, then the group's own skeleton.
#define OWN_BONES(call)                                   \
    for (int k = 0; k < GetChildCount(); ++k)             \
        if (ShapeByFrame* child = GetChildAt(k))          \
            child->call;                                  \
    ShapeByFrame::call

// OWN_BONES pastes a loop and a separate statement after it, so it has to be the full body of a
// method: under an unbraced `if`, the ShapeByFrame call would run regardless. The argument text is
// repeated, once for each child and once for the group, so it must be free of side effects. These
// methods have no row in the table and go forward.
void CShapeGroup::MarkOwnBoundBonePoints() { OWN_BONES(MarkOwnBoundBonePoints()); }
void CShapeGroup::ClearOwnBonePointMarks() { OWN_BONES(ClearOwnBonePointMarks()); }
void CShapeGroup::RemoveOwnBindingsOf(const ShapeByFrame* state) { OWN_BONES(RemoveOwnBindingsOf(state)); }
// Both the children's skeletons and the group's own may refer to the same point, so the search
// does not stop after the first skeleton. Leaving one out would keep a binding to a point the
// caller is about to drop.
void CShapeGroup::RemoveOwnBindingsOfPoint(const CVertexByFrame* point) { OWN_BONES(RemoveOwnBindingsOfPoint(point)); }
void CShapeGroup::BindPointsToOwnSkeleton(const CShapeFootPrint& footprint, int offsetX, int offsetY)
{
    OWN_BONES(BindPointsToOwnSkeleton(footprint, offsetX, offsetY));
}
void CShapeGroup::TakeOverOwnBindings(const ShapeByFrame* old) { OWN_BONES(TakeOverOwnBindings(old)); }
// The replacement is offered to the children's skeletons and to the group's own, so that no level
// keeps the old pointer while another already holds the new one.
void CShapeGroup::ReplaceOwnBoundPoint(const CVertexByFrame* old, CVertexByFrame* replacement)
{
    OWN_BONES(ReplaceOwnBoundPoint(old, replacement));
}
#undef OWN_BONES

// The start state is a group too, so its members are paired with the members of this group, and
// each child is moved against its own counterpart. Passing `start` itself down would compare a
// single shape with a whole group.
int CShapeGroup::MovePointBy(const ShapeByFrame& start, int index, float dx, float dy, float zoom)
{
    return PairWithSource(*this, start, [&](ShapeByFrame& c, const ShapeByFrame& s) {
        return c.MovePointBy(s, index, dx, dy, zoom);
    });
}
int CShapeGroup::MoveControlPointBy(const ShapeByFrame& start, int index, float dx, float dy, float zoom)
{
    return PairWithSource(*this, start, [&](ShapeByFrame& c, const ShapeByFrame& s) {
        return c.MoveControlPointBy(s, index, dx, dy, zoom);
    });
}
void CShapeGroup::CopyBindings(const CSkeleton* source, CSkeleton* target, const ShapeByFrame& sourceState)
{
    PairWithSource(*this, sourceState, [&](ShapeByFrame& c, const ShapeByFrame& s) {
        // Both skeletons stay the same for all pairs; only the state whose bindings are read
        // changes with the child. The 0 after it merely satisfies the pairing helper, and its
        // result is dropped.
        c.CopyBindings(source, target, s);
        return 0;
    });
}
void CShapeGroup::TakeOverPointBindings(CSkeleton* skeleton, const ShapeByFrame* old)
{
    // The pairing needs a reference, so a null `old` must be turned away before it is
    // dereferenced. Nothing to take over then means nothing to do.
    if (!old)
        return;
    PairWithSource(*this, *old, [&](ShapeByFrame& c, const ShapeByFrame& s) {
        c.TakeOverPointBindings(skeleton, &s);
        return 0;
    });
}

// `startRow` is passed on without an offset, so effects of different members start from the same
// row and can overlap in the schedule.
void CShapeGroup::ScheduleEffects(CFrameSoundSchedule& schedule, int startRow, float frameRate)
{
    EACH_VOID(ScheduleEffects, ScheduleEffects(schedule, startRow, frameRate));
}
// The text is appended to one string in list order, and `appended` carries over between children,
// so a child can know whether something was already written for this group.
void CShapeGroup::AppendConversionScript(std::string& script, int keyFramePosition, int& appended)
{
    EACH_VOID(AppendConversionScript, AppendConversionScript(script, keyFramePosition, appended));
}

#define WHOLE_OR_CHILDREN(Operation)             \
    int CShapeGroup::Operation()                 \
    {                                            \
        if (IsSelectedAsWhole())                 \
            return ShapeByFrame::Operation();    \
        return EACH(Operation, Operation());     \
    }
// Each line defines a complete member function with the two branches of RemoveFadeIn. The name
// serves as method, as ShapeByFrame method and as GroupOp, so adding one here also requires a row
// in the table and a declaration in the class.
WHOLE_OR_CHILDREN(RemoveMotionScriptEffect)
WHOLE_OR_CHILDREN(Remove3dEffect)
WHOLE_OR_CHILDREN(RemoveFilterV8)
WHOLE_OR_CHILDREN(RemoveFilterV10)
WHOLE_OR_CHILDREN(RemoveCssEffect)
WHOLE_OR_CHILDREN(RemoveTextillateEffect)
#undef WHOLE_OR_CHILDREN

// A group selected as a whole carries the effect itself.
int CShapeGroup::AddQuickEffect(const QuickEffect& effect)
{
    if (IsSelectedAsWhole())
        return ShapeByFrame::AddQuickEffect(effect);
    // Collects a yes from any child. With children answering 1 and 0 the result is 1, where EACH
    // would return the last answer, 0.
    int changed = 0;
    // The macro puts `c.` in front of the whole text, so the lambda runs c.AddQuickEffect(effect)
    // and then sets `changed` through the reference if the answer was true. The fixed 0 it returns
    // is ignored, and the walk reaches all children.
    EACH_VOID(AddQuickEffect, AddQuickEffect(effect) ? changed = 1 : 0);
    return changed;
}

int CShapeGroup::ModifyQuickEffect(const QuickEffect& effect)
{
    if (IsSelectedAsWhole())
        return ShapeByFrame::ModifyQuickEffect(effect);
    int changed = 0;
    // Same construction as in AddQuickEffect: success of one child is enough for 1, and a later
    // child without the effect does not reset it.
    EACH_VOID(ModifyQuickEffect, ModifyQuickEffect(effect) ? changed = 1 : 0);
    return changed;
}

// ---- Effect commands: the whole group, or each child ----

template <class Ask>
int LastChildAnswer(const CShapeGroup& group, Ask ask)
{
    // Does what ByRule does for an EachChild row walking forward, but needs no table entry. An
    // empty group gives 0, and children answering 1, 1, 0 give 0.
    int answer = 0;
    for (int k = 0; k < group.GetChildCount(); ++k)
        if (ShapeByFrame* child = group.GetChildAt(k))
            answer = ask(*child);
    return answer;
}

#define WHOLE_EFFECT(Name, Params, Args, Whole)                                                 \
    int CShapeGroup::Name Params                                                                \
    {                                                                                           \
        if (Whole)                                                                              \
            return ShapeByFrame::Name Args;                                                     \
        return LastChildAnswer(*this, [&](ShapeByFrame& c) { return c.Name Args; });            \
    }
// An effect goes to the group as one object when it is selected as a whole
// (its definition marked, for the IfMarked forms), else to each child.
#define GATED_WHOLE (gate == EffectGate::Selection ? IsSelectedAsWhole() : m_Shape && m_Shape->m_ChangeMark)
// The parameter and argument lists stand in their own parentheses so that their commas do not
// split the macro's arguments. GATED_WHOLE reads the parameter `gate`, so it fits only methods
// that have one. In the marked form a group without a definition is not taken as a whole and
// passes the effect down. The gate travels with the call, so a nested group repeats the same test
// for itself. The timing methods further on test the selection alone, as they take no gate.
WHOLE_EFFECT(AddFadeIn, (int frames, int addFrames, EffectGate gate), (frames, addFrames, gate), GATED_WHOLE)
WHOLE_EFFECT(AddFadeOut, (int frames, int addFrames, EffectGate gate), (frames, addFrames, gate), GATED_WHOLE)
WHOLE_EFFECT(AddExpand, (int frames, int addFrames, EffectGate gate), (frames, addFrames, gate), GATED_WHOLE)
WHOLE_EFFECT(AddShrink, (int frames, int addFrames, EffectGate gate), (frames, addFrames, gate), GATED_WHOLE)
WHOLE_EFFECT(AddZoomIn, (int frames, float factor, int addFrames, EffectGate gate), (frames, factor, addFrames, gate), GATED_WHOLE)
WHOLE_EFFECT(AddZoomOut, (int frames, float factor, int addFrames, EffectGate gate), (frames, factor, addFrames, gate), GATED_WHOLE)
WHOLE_EFFECT(AddSpin, (float turns, float degrees, EffectGate gate), (turns, degrees, gate), GATED_WHOLE)
WHOLE_EFFECT(AddRotate, (const CRotateSettings& settings, EffectGate gate), (settings, gate), GATED_WHOLE)
#undef GATED_WHOLE
WHOLE_EFFECT(SetFadeInTiming, (int frames, int addFrames), (frames, addFrames), IsSelectedAsWhole())
WHOLE_EFFECT(SetFadeOutTiming, (int frames, int addFrames), (frames, addFrames), IsSelectedAsWhole())
WHOLE_EFFECT(SetExpandTiming, (int frames, int addFrames), (frames, addFrames), IsSelectedAsWhole())
WHOLE_EFFECT(SetShrinkTiming, (int frames, int addFrames), (frames, addFrames), IsSelectedAsWhole())
WHOLE_EFFECT(SetZoomInTiming, (int frames, float factor, int addFrames), (frames, factor, addFrames), IsSelectedAsWhole())
WHOLE_EFFECT(SetZoomOutTiming, (int frames, float factor, int addFrames), (frames, factor, addFrames), IsSelectedAsWhole())
WHOLE_EFFECT(SetSpinTiming, (float turns, float degrees), (turns, degrees), IsSelectedAsWhole())
WHOLE_EFFECT(SetRotateSettings, (const CRotateSettings& settings), (settings), IsSelectedAsWhole())
#undef WHOLE_EFFECT

int CShapeGroup::AddNoEffect(EffectGate gate)
{
    // There is no whole-group branch: the gate is passed on and the children decide by it.
    return LastChildAnswer(*this, [gate](ShapeByFrame& c) { return c.AddNoEffect(gate); });
}

// ---- Point deletion and moves, bone marks, definitions ----

void CShapeGroup::DeleteSelectedPoints(int& ok) { EACH_VOID(DeleteSelectedPoints, DeleteSelectedPoints(ok)); }
// `ok` is shared by all children, so a failure noted by one stays visible to the caller unless
// another child overwrites it.
void CShapeGroup::DeleteSelectedControlPoints(int& ok)
{
    EACH_VOID(DeleteSelectedControlPoints, DeleteSelectedControlPoints(ok));
}
// Stops at the first child that reports a move, so a second child with a selected point is left
// where it is.
int CShapeGroup::MoveSelectedPointTo(float x, float y) { return EACH(MoveSelectedPointTo, MoveSelectedPointTo(x, y)); }
// The group's own bones are marked after those of the children, with the same `all`.
void CShapeGroup::SetBoneMarks(int all)
{
    EACH_VOID(SetBoneMarks, SetBoneMarks(all));
    ShapeByFrame::SetBoneMarks(all);
}
// Both pointers go to all children, because several members may be instances of the same old
// definition; stopping at the first match would leave the others on it.
void CShapeGroup::ReplaceDefinition(const CShapeParent* old, CShapeParent* replacement)
{
    EACH_VOID(ReplaceDefinition, ReplaceDefinition(old, replacement));
}
void CShapeGroup::ResetJQueryOnSelected() { EACH_VOID(ResetJQueryOnSelected, ResetJQueryOnSelected()); }
// The children share one centre. If each were scaled about its own middle, they would grow in
// place and the spacing of the group would be lost.
void CShapeGroup::ScaleByFactorAbout(float factor, float x, float y)
{
    EACH_VOID(ScaleByFactorAbout, ScaleByFactorAbout(factor, x, y));
}
// The function object is passed by reference to all children, so whatever it captures is shared
// when more than one skeleton is selected, and it should not assume that it runs only once.
int CShapeGroup::ApplyToSelectedSkeleton(const std::function<void(CSkeleton&)>& apply)
{
    return EACH(ApplyToSelectedSkeleton, ApplyToSelectedSkeleton(apply));
}
// The value commands on the selection reach every child.
#define EACH_VALUE(op) \
    int CShapeGroup::op(long long value) { return EACH(op, op(value)); }
// Each line makes a method that passes a long long to the children and returns the last visited
// child's answer. Most rows walk forward. SetSlideShowSs, SetHorizontalA and B, and SetSwfValueA
// and B walk in reverse, so for them the answer comes from child 0: with children 0 and 1
// answering 1 and 0, a forward row returns 0 and a reverse row returns 1. Commands with other
// parameter types are written out after the list.
EACH_VALUE(SetComponentDsOnSelected)
EACH_VALUE(SetUfOnSelected)
EACH_VALUE(SetAutoHideOnSelected)
EACH_VALUE(SetSlideShowNaOnSelected)
EACH_VALUE(SetSlideShowLOnSelected)
EACH_VALUE(SetMediaPlayerSbOnSelected)
EACH_VALUE(SetMediaPlayerSmOnSelected)
EACH_VALUE(SetMediaPlayerValueOnSelected)
EACH_VALUE(SetMediaPlayerSdOnSelected)
EACH_VALUE(SetMediaPlayerFtOnSelected)
EACH_VALUE(SetMediaPlayerAvOnSelected)
EACH_VALUE(SetComponentBoOnSelected)
EACH_VALUE(SetMenuIhOnSelected)
EACH_VALUE(SetGroupChildValueOnSelected)
EACH_VALUE(SetScrollPaneMpOnSelected)
EACH_VALUE(SetScrollPaneBtOnSelected)
EACH_VALUE(SetMultipleSelectionOnSelected)
EACH_VALUE(SetTbgOnSelected)
EACH_VALUE(SetStyleGradientOnSelected)
EACH_VALUE(SetStyleLiquidOnSelected)
EACH_VALUE(SetStyleShadedOnSelected)
EACH_VALUE(SetStyleArkOnSelected)
EACH_VALUE(SetStyleBgkOnSelected)
EACH_VALUE(SetStyleBrkOnSelected)
EACH_VALUE(SetStyleChkOnSelected)
EACH_VALUE(SetStyleFakOnSelected)
EACH_VALUE(SetStyleSbkOnSelected)
EACH_VALUE(SetStyleStkOnSelected)
EACH_VALUE(SetStyleSekOnSelected)
EACH_VALUE(SetStyleTckOnSelected)
EACH_VALUE(SetStyleTskOnSelected)
EACH_VALUE(SetSlideShowSsOnSelected)
EACH_VALUE(SetWidgetValueAOnSelected)
EACH_VALUE(SetWidgetValueBOnSelected)
EACH_VALUE(SetHorizontalAOnSelected)
EACH_VALUE(SetHorizontalBOnSelected)
EACH_VALUE(Set3DValue1OnSelected)
EACH_VALUE(Set3DValue2OnSelected)
EACH_VALUE(Set3DValue3OnSelected)
EACH_VALUE(Set3DValue4OnSelected)
EACH_VALUE(Set3DValue5OnSelected)
EACH_VALUE(Set3DValue6OnSelected)
EACH_VALUE(Set3DValue7OnSelected)
EACH_VALUE(Set3DValue8OnSelected)
EACH_VALUE(SetTextFieldValueAOnSelected)
EACH_VALUE(SetTextFieldValueBOnSelected)
EACH_VALUE(SetTextFieldValueCOnSelected)
EACH_VALUE(SetSwfValueAOnSelected)
EACH_VALUE(SetSwfValueBOnSelected)
#undef EACH_VALUE
int CShapeGroup::SetComponentVersionOnSelected(int version)
{
    return EACH(SetComponentVersionOnSelected, SetComponentVersionOnSelected(version));
}
// The parameter is a reference to an array of exactly six colours, so an array of another length
// does not compile, and the length is not lost on the way through nested groups.
int CShapeGroup::SetPlayerColorsOnSelected(const uint32_t (&colors)[6])
{
    return EACH(SetPlayerColorsOnSelected, SetPlayerColorsOnSelected(colors));
}
int CShapeGroup::SetScrollPaneTextOnSelected(const std::string& text)
{
    return EACH(SetScrollPaneTextOnSelected, SetScrollPaneTextOnSelected(text));
}
int CShapeGroup::SetSliderHorizontalOnSelected(int horizontal)
{
    return EACH(SetSliderHorizontalOnSelected, SetSliderHorizontalOnSelected(horizontal));
}
// The three values travel together in one call, so a child never sees a new minimum combined with
// an old maximum from a separate command.
int CShapeGroup::SetSliderRangeOnSelected(int minimum, int maximum, int start)
{
    return EACH(SetSliderRangeOnSelected, SetSliderRangeOnSelected(minimum, maximum, start));
}
int CShapeGroup::SetScrollPanePcOnSelected(uint32_t colour)
{
    return EACH(SetScrollPanePcOnSelected, SetScrollPanePcOnSelected(colour));
}
int CShapeGroup::SetComponentBanBthOnSelected(int angle, int thickness)
{
    return EACH(SetComponentBanBthOnSelected, SetComponentBanBthOnSelected(angle, thickness));
}
// The whole set of attributes is passed to each child, so differences between the selected texts
// in a group are not kept by the group.
int CShapeGroup::SetTextAttributesOnSelected(const std::string& face, const std::string& text, int italic, int weight,
                                             int size, int charSet)
{
    return EACH(SetTextAttributesOnSelected, SetTextAttributesOnSelected(face, text, italic, weight, size, charSet));
}
int CShapeGroup::SetFontAliasOnSelected(const std::string& alias)
{
    return EACH(SetFontAliasOnSelected, SetFontAliasOnSelected(alias));
}
int CShapeGroup::ResetComponentOnSelected() { return EACH(ResetComponentOnSelected, ResetComponentOnSelected()); }
void CShapeGroup::SelectPointsOfSelectedParents()
{
    EACH_VOID(SelectPointsOfSelectedParents, SelectPointsOfSelectedParents());
}
void CShapeGroup::SelectControlPointsOfSelectedParents()
{
    EACH_VOID(SelectControlPointsOfSelectedParents, SelectControlPointsOfSelectedParents());
}
// The group's skeleton points are cleared as well as those of the children; SelectSkeletonPointAt
// can select on both levels, so clearing one alone would leave points selected.
void CShapeGroup::DeselectSkeletonPoints()
{
    EACH_VOID(DeselectSkeletonPoints, DeselectSkeletonPoints());
    ShapeByFrame::DeselectSkeletonPoints();
}
void CShapeGroup::NotifyPoints() { EACH_VOID(NotifyPoints, NotifyPoints()); }
void CShapeGroup::NotifyMarkedPoints() { EACH_VOID(NotifyMarkedPoints, NotifyMarkedPoints()); }
void CShapeGroup::MarkSelectedControlParents() { EACH_VOID(MarkSelectedControlParents, MarkSelectedControlParents()); }
// Children's joints are snapped first, then the group's own, all under the same `selectedOnly`
// condition.
void CShapeGroup::SnapOwnJoints(bool selectedOnly)
{
    EACH_VOID(SnapOwnJoints, SnapOwnJoints(selectedOnly));
    ShapeByFrame::SnapOwnJoints(selectedOnly);
}
bool CShapeGroup::IsUnderCursor() const { return EACH(IsUnderCursor, IsUnderCursor()) != 0; }

#undef POINT_OP
#undef EACH
#undef EACH_VOID
#undef EACH_OBJECT

bool CShapeGroup::RememberButtonPosition()
{
    bool any = false;
    // The call stands in the condition before `any` is set and does not depend on it, so all
    // children get to remember their position even after one has succeeded. Joining it as `any ||
    // child->...` would skip the rest.
    for (int i = 0; i < GetChildCount(); ++i)
        if (ShapeByFrame* child = GetChildAt(i); child && child->RememberButtonPosition())
            any = true;
    return any;
}

void CShapeGroup::MarkForWriting(int points)
{
    // The whole tree below is marked before the group marks what it uses itself, so members are
    // covered at any depth.
    for (int i = 0; i < GetChildCount(); ++i)
        if (ShapeByFrame* child = GetChildAt(i))
            child->MarkForWriting(points);
    ShapeByFrame::MarkForWriting(points);
}

bool CShapeGroup::UsesGlyphHolder(int& found, const CGlyphHolder* holder) const
{
    // The first child that uses the holder settles the question. The group's own use is looked at
    // last, and only if no child has answered yes.
    for (int i = 0; i < GetChildCount(); ++i)
        if (ShapeByFrame* child = GetChildAt(i); child && child->UsesGlyphHolder(found, holder))
            return true;
    return ShapeByFrame::UsesGlyphHolder(found, holder);
}

bool CShapeGroup::GetHighestLevel(int& level) const
{
    // `level` is shared by the children and the group, and a false from any of them ends the
    // search, so the value in `level` covers the whole group only when the answer is true.
    for (int i = 0; i < GetChildCount(); ++i)
        if (ShapeByFrame* child = GetChildAt(i); child && !child->GetHighestLevel(level))
            return false;
    return ShapeByFrame::GetHighestLevel(level);
}

bool CShapeGroup::DoesNotUseDefinition(const CShapeParent* definition)
{
    // The size is read again on each round because the loop may shorten the list while testing it.
    for (int i = 0; i < m_Children.GetSize();) {
        ShapeByFrame* child = m_Children.GetAt(i);
        if (!child) {
            // Empty slots are dropped on the way. The index is not advanced, since the next child
            // has moved into this position: with A, empty, B the removal at 1 brings B to 1, and
            // advancing would leave it untested. If a child ends the loop early, empty slots after
            // it remain.
            m_Children.RemoveAt(i);
            continue;
        }
        if (!child->DoesNotUseDefinition(definition))
            return false;
        ++i;
    }
    // True means that neither a member nor the group itself uses the definition. The group's own
    // is compared last, after the list has been tidied.
    return m_Shape != definition;
}

bool CShapeGroup::ContainsDefinition(const CShapeParent* definition) const
{
    // Looks at the children and what lies below them. The group's own definition is not compared,
    // so a group is not reported as containing itself, which is the difference from
    // DoesNotUseDefinition.
    for (int i = 0; i < GetChildCount(); ++i)
        if (const ShapeByFrame* child = GetChildAt(i))
            if (child->GetShape() == definition || child->ContainsDefinition(definition))
                return true;
    return false;
}

void CShapeGroup::SelectMarkedPoints()
{
    // A group whose definition the selection marked is selected whole.
    if (m_Shape && m_Shape->m_PartlySelected) {
        // The selection goes through the command object and not through Select(), with the main
        // frame's state as its context. The return after it keeps the children from having single
        // points selected inside a group that is now selected whole.
        CGlobalSelectShape select(GetMainFrameState(), this);
        select.Execute();
        return;
    }
    for (int i = 0; i < GetChildCount(); ++i)
        if (ShapeByFrame* child = GetChildAt(i))
            child->SelectMarkedPoints();
}

bool CShapeGroup::IsSelectedInGroup() const
{
    // For a whole selection the question is answered by the group's base class; otherwise one
    // selected member at any depth is enough.
    if (IsSelectedAsWhole())
        return ShapeByFrame::IsSelectedInGroup();
    for (int i = 0; i < GetChildCount(); ++i)
        if (ShapeByFrame* child = GetChildAt(i); child && child->IsSelectedInGroup())
            return true;
    return false;
}

namespace {

template <class Measure>
void UnionOfChildren(const CShapeGroup& group, CRect& rect, Measure measure)
{
    // Gives callers a small valid box for an empty group, where the starting values used below
    // would otherwise come out as a rectangle with its edges reversed.
    if (group.GetChildCount() == 0) {
        rect = CRect{0, 0, 1, 1};
        return;
    }
    // Starts inside out, with the low edges at the largest int and the high edges at the lowest
    // used, so the first child measured replaces all four. Boxes 0, 0, 10, 10 and 5, -3, 20, 8
    // then give 0, -3, 20, 10.
    CRect all{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
    for (int i = 0; i < group.GetChildCount(); ++i) {
        const ShapeByFrame* child = group.GetChildAt(i);
        if (!child)
            continue;
        CRect r;
        measure(*child, r);
        all.left = std::min(all.left, r.left);
        all.top = std::min(all.top, r.top);
        all.right = std::max(all.right, r.right);
        all.bottom = std::max(all.bottom, r.bottom);
    }
    // Keeps the box at least one unit wide and high. A vertical line with left and right both at
    // 40 becomes 40 to 41, so code that divides by the width or draws the box does not meet a zero
    // size.
    if (all.right == all.left)
        all.right = all.left + 1;
    if (all.bottom == all.top)
        all.bottom = all.top + 1;
    rect = all;
}

}  // namespace

void CShapeGroup::GetBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    // Origin and zoom are applied by each child, so the boxes being joined are already in the same
    // view coordinates, and the minimum width of 1 counts in those units.
    UnionOfChildren(*this, rect, [&](const ShapeByFrame& c, CRect& r) { c.GetBoundingRect(r, origin, zoom); });
}

void CShapeGroup::GetPointBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    // The same union over the children's point boxes, including the replacement box for an empty
    // group.
    UnionOfChildren(*this, rect, [&](const ShapeByFrame& c, CRect& r) { c.GetPointBoundingRect(r, origin, zoom); });
}

int CShapeGroup::WriteSvg(std::ostream& out, int writeAll, int offsetX, int offsetY) const
{
    // A shape whose validity mark is not 1 writes nothing and reports failure, the same test that
    // Save makes on a definition.
    if (m_Valid != 1)
        return 0;
    // Children are written in list order, which in SVG is also the painting order, so later
    // children cover earlier ones. The first failure ends the loop with 0; what was already sent
    // to the stream stays there. An empty group succeeds without output.
    for (int i = 0; i < GetChildCount(); ++i)
        if (const ShapeByFrame* child = GetChildAt(i); child && !child->WriteSvg(out, writeAll, offsetX, offsetY))
            return 0;
    return 1;
}
