/*
 * Keeps one constant table that ties each kind of object to its class names, tags, factories, type
 * tests, naming rules and dialog data, and answers lookups over it. The finders scan from the top
 * and return a pointer to the first matching entry, or null, so a caller can go from a tag or
 * class name to the factory that builds the object. The two naming lookups put the entries' test
 * functions to a live object, and there the order of the entries decides which kind wins. The
 * table is constant, so pointers to its entries stay valid while the program runs.
 */
#include "model/shape/ObjectKinds.h"

#include <algorithm>

#include "model/ModelStrings.h"
#include "model/shape/SelectionProperties.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace {

// The factory behind the makeDefinition and makeRecord columns. Each instantiation is a plain
// function without arguments whose return type names only the base, so makers of unrelated classes
// fit the same field: Make<CShapeButton, CShapeParent> and Make<CShapeText, CShapeParent> have one
// signature. T must derive from Base, be a complete type here and have a constructor callable
// without arguments, which is why the headers of the concrete classes are included above.
template <class T, class Base>
std::unique_ptr<Base> Make()
{
    // The unique_ptr<T> converts to unique_ptr<Base> on return, and the caller becomes the sole
    // owner. The object is then deleted through Base, so Base needs a virtual destructor for the
    // part that belongs to T to be destroyed. A failed allocation throws instead of giving null.
    return std::make_unique<T>();
}

// Turns a const member test such as IsButton into a free function taking a reference, so that it
// can share the isDefinition and isRecord columns with a handwritten test such as ClipDefinition.
// The member is a template argument and not a runtime value, so each tested member gets a function
// of its own and the table stores one ordinary pointer. The class is spelled out at each use
// because the type of the member pointer depends on it.
template <class Object, bool (Object::*kind)() const>
bool Test(const Object& object)
{
    // The parentheses round object.*kind are required, since a call binds more tightly than the
    // member pointer operator. If the member is virtual, the call still reaches the override of
    // the object's real class, so a test taken from the base answers for the derived object.
    return (object.*kind)();
}

// The clips counted for "mc" names: sprites that are no button, component,
// placed SWF movie or glyph sprite.
bool ClipDefinition(const CShapeParent& p)
{
    // IsSprite alone is too wide for this count, so the other sprite kinds are taken out one by
    // one. A sprite with a nonzero GetSpriteGlyphValue is left out even if IsGlyphParent is false
    // for it. FLV, GIF and imported 3D sprites are not excluded here, so one that also answers
    // IsSprite passes. The Clip entry uses this function for definitions only; its record test is
    // plain IsSprite, so the definition test is the narrower of the two.
    return p.IsSprite() && !p.IsButton() && !p.IsComponent() && !p.IsSwf() && !p.IsGlyphParent() &&
           p.GetSpriteGlyphValue() == 0;
}

// The kinds named by their own makers come first, in the order the copy and
// repeated-name makers try them; the clip ends that run.
const CObjectKind kObjectKinds[] = {
    {.name = "Button", .definitionClass = "CShapeButton", .definitionTags = {"$sbu$", nullptr},
        .makeDefinition = Make<CShapeButton, CShapeParent>, .definitionPlace = EDefinitionPlace::Clips,
        .recordClass = "CButtonByFrame", .recordTags = {"$buf$", nullptr},
        .makeRecord = Make<CButtonByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsButton>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsButton>, .nameRule = ENameRule::Numbered,
        .namePrefix = "btn", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindButton,
        .dialogClass = "CButtonPropertiesDlg", .dialogTemplate = 4634, .dialogCaption = 2560,
        .allOfKind = &CSelectionProperties::m_bAllButtons},
    {.name = "Swf", .definitionClass = "CShapeSwf", .definitionTags = {"$swp$", nullptr},
        .makeDefinition = Make<CShapeSwf, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CSwfByFrame", .recordTags = {"$sws$", nullptr},
        .makeRecord = Make<CSwfByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsSwf>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsSwf>, .nameRule = ENameRule::Numbered, .namePrefix = "swf",
        .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindSwf, .dialogClass = "CSwfPropertiesDlg",
        .dialogTemplate = 328, .dialogCaption = 2565,
        .allOfKind = &CSelectionProperties::m_bAllSwf},
    {.name = "FlvSprite", .definitionClass = "CShapeFlvSprite", .definitionTags = {"$sfv$", nullptr},
        .makeDefinition = Make<CShapeFlvSprite, CShapeParent>, .definitionPlace = EDefinitionPlace::Clips,
        .recordClass = "CFlvSpriteByFrame", .recordTags = {"$fcs$", nullptr},
        .makeRecord = Make<CFlvSpriteByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsFlvSprite>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsFlvSprite>, .nameRule = ENameRule::Numbered,
        .namePrefix = "vid", .fallbackPrefix = "flv", .nameUse = kNameOnCopy | kNameOnRepeat,
        .flags = kKindFlvSprite, .dialogClass = "CFlvPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 3177,
        .allOfKind = &CSelectionProperties::m_bAllFlv},
    {.name = "GifSprite", .definitionClass = "CShapeGifSprite", .definitionTags = {"$sgs$", nullptr},
        .makeDefinition = Make<CShapeGifSprite, CShapeParent>, .definitionPlace = EDefinitionPlace::Clips,
        .recordClass = "CGifSpriteByFrame", .recordTags = {"$fgs$", nullptr},
        .makeRecord = Make<CGifSpriteByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsGifSprite>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsGifSprite>, .nameRule = ENameRule::Numbered,
        .namePrefix = "animatedgif", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindGifSprite,
        .dialogClass = "CAnimatedGifPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 21024,
        .allOfKind = &CSelectionProperties::m_bAllGif},
    {.name = "Imported3D", .definitionClass = "CShapeImported3DSprite", .definitionTags = {"$si3$", nullptr},
        .makeDefinition = Make<CShapeImported3DSprite, CShapeParent>, .definitionPlace = EDefinitionPlace::Clips,
        .recordClass = "CImported3DSpriteByFrame", .recordTags = {"$fi3$", nullptr},
        .makeRecord = Make<CImported3DSpriteByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsImported3DSprite>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsImported3DSprite>, .nameRule = ENameRule::Numbered,
        .namePrefix = "3Dimport", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindImported3DSprite,
        .dialogClass = "CImported3DPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 21025,
        .allOfKind = &CSelectionProperties::m_bAllImported3D},
    {.name = "TextField", .definitionClass = "CTextField", .definitionTags = {"$tfp$", nullptr},
        .makeDefinition = Make<CTextField, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CTextFieldByFrame", .recordTags = {"$tfs$", nullptr},
        .makeRecord = Make<CTextFieldByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsTextField>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsTextField>, .nameRule = ENameRule::Numbered,
        .namePrefix = "txt", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindTextField,
        .dialogClass = "CTextFieldPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 2566,
        .allOfKind = &CSelectionProperties::m_bAllTextFields},
    {.name = "Text", .definitionClass = "CShapeText", .definitionTags = {"$tp$", nullptr},
        .makeDefinition = Make<CShapeText, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CTextByFrame", .recordTags = {"$ts$", "$textbyframe$"},
        .makeRecord = Make<CTextByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsText>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsText>, .nameRule = ENameRule::TextShape,
        .nameUse = kNameOnCopy, .dialogClass = "CTextPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 2567},
    {.name = "ScrollBar", .definitionClass = "CShapeScrollBar", .definitionTags = {"$sbr$", nullptr},
        .makeDefinition = Make<CShapeScrollBar, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CScrollBarByFrame", .recordTags = {"$sbs$", nullptr},
        .makeRecord = Make<CScrollBarByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsScrollBar>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsScrollBar>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_SCROLLBAR, .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindScrollBar,
        .dialogClass = "CScrollBarPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 2823,
        .tweenClass = "CTweenScrollBar", .treeItemClass = "CMovieScrollBar", .treeImage = 15,
        .allOfKind = &CSelectionProperties::m_bAllScrollBars, .objectsPaneImage = 15},
    {.name = "PushButton", .definitionClass = "CShapePushButton", .definitionTags = {"$pbn$", nullptr},
        .makeDefinition = Make<CShapePushButton, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CPushButtonByFrame", .recordTags = {"$pbs$", nullptr},
        .makeRecord = Make<CPushButtonByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsPushButton>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsPushButton>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_PUSHBUTTON, .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindPushButton,
        .dialogClass = "CPushButtonPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 2824,
        .tweenClass = "CTweenPushButton", .treeItemClass = "CMoviePushButton", .treeImage = 16,
        .allOfKind = &CSelectionProperties::m_bAllPushButtons, .objectsPaneImage = 16},
    {.name = "CheckBox", .definitionClass = "CShapeCheckBox", .definitionTags = {"$cbx$", nullptr},
        .makeDefinition = Make<CShapeCheckBox, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CCheckBoxByFrame", .recordTags = {"$cbs$", nullptr},
        .makeRecord = Make<CCheckBoxByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsCheckBox>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsCheckBox>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_CHECKBOX, .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindCheckBox,
        .dialogClass = "CCheckBoxPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 2825,
        .tweenClass = "CTweenCheckBox", .treeItemClass = "CMovieCheckBox", .treeImage = 17,
        .allOfKind = &CSelectionProperties::m_bAllCheckBoxes, .objectsPaneImage = 17},
    {.name = "ListBox", .definitionClass = "CShapeListBox", .definitionTags = {"$lbx$", nullptr},
        .makeDefinition = Make<CShapeListBox, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CListBoxByFrame", .recordTags = {"$lbs$", nullptr},
        .makeRecord = Make<CListBoxByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsListBox>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsListBox>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_LISTBOX, .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindListBox,
        .dialogClass = "CListBoxPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 2826,
        .tweenClass = "CTweenListBox", .treeItemClass = "CMovieListBox", .treeImage = 18, .objectsPaneImage = 18},
    {.name = "ComboBox", .definitionClass = "CShapeComboBox", .definitionTags = {"$obx$", nullptr},
        .makeDefinition = Make<CShapeComboBox, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CComboBoxByFrame", .recordTags = {"$obs$", nullptr},
        .makeRecord = Make<CComboBoxByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsComboBox>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsComboBox>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_COMBOBOX, .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindComboBox,
        .dialogClass = "CComboBoxPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 3381,
        .tweenClass = "CTweenComboBox", .treeItemClass = "CMovieComboBox", .treeImage = 19,
        .allOfKind = &CSelectionProperties::m_bAllComboBoxes, .objectsPaneImage = 19},
    {.name = "ScrollPane", .definitionClass = "CShapeScrollPane", .definitionTags = {"$spn$", nullptr},
        .makeDefinition = Make<CShapeScrollPane, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CScrollPaneByFrame", .recordTags = {"$scs$", nullptr},
        .makeRecord = Make<CScrollPaneByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsScrollPane>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsScrollPane>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_CONTENTPANE, .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindScrollPane,
        .dialogClass = "CScrollPanePropertiesDlg", .dialogTemplate = 328, .dialogCaption = 2827,
        .tweenClass = "CTweenScrollPane", .treeItemClass = "CMovieScrollPane", .treeImage = 20,
        .allOfKind = &CSelectionProperties::m_bAllScrollPanes, .objectsPaneImage = 20},
    {.name = "SlideShow", .definitionClass = "CShapeSlideShow", .definitionTags = {"$ssh$", nullptr},
        .makeDefinition = Make<CShapeSlideShow, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CSlideShowByFrame", .recordTags = {"$sss$", nullptr},
        .makeRecord = Make<CSlideShowByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsSlideShow>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsSlideShow>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_SLIDESHOW, .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindSlideShow,
        .dialogClass = "CSlideShowPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 3553,
        .tweenClass = "CTweenSlideShow", .treeItemClass = "CMovieSlideShow", .treeImage = 22,
        .allOfKind = &CSelectionProperties::m_bAllSlideShows, .objectsPaneImage = 22},
    {.name = "MediaPlayer", .definitionClass = "CShapeMediaPlayer", .definitionTags = {"$smp$", nullptr},
        .makeDefinition = Make<CShapeMediaPlayer, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CMediaPlayerByFrame", .recordTags = {"$mps$", nullptr},
        .makeRecord = Make<CMediaPlayerByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsMediaPlayer>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsMediaPlayer>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_MEDIAPLAYER, .nameUse = kNameOnCopy | kNameOnRepeat,
        .flags = kKindMediaPlayer, .dialogClass = "CMediaPlayerPropertiesDlg", .dialogTemplate = 328,
        .dialogCaption = 3781,
        .tweenClass = "CTweenMediaPlayer", .treeItemClass = "CMovieMediaPlayer", .treeImage = 22,
        .allOfKind = &CSelectionProperties::m_bAllMediaPlayers, .objectsPaneImage = 23},
    {.name = "ColorPicker", .definitionClass = "CShapeColorPicker", .definitionTags = {"$scp$", nullptr},
        .makeDefinition = Make<CShapeColorPicker, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CColorPickerByFrame", .recordTags = {"$cps$", nullptr},
        .makeRecord = Make<CColorPickerByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsColorPicker>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsColorPicker>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_COLORPICKER, .nameUse = kNameOnCopy | kNameOnRepeat,
        .flags = kKindColorPicker, .dialogClass = "CColorPickerPropertiesDlg", .dialogTemplate = 328,
        .dialogCaption = 3950,
        .tweenClass = "CTweenColorPicker", .treeItemClass = "CMovieColorPicker", .treeImage = 24,
        .allOfKind = &CSelectionProperties::m_bAllColorPickers, .objectsPaneImage = 24},
    {.name = "DateChooser", .definitionClass = "CShapeDateChooser", .definitionTags = {"$sdc$", nullptr},
        .makeDefinition = Make<CShapeDateChooser, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CDateChooserByFrame", .recordTags = {"$dcs$", nullptr},
        .makeRecord = Make<CDateChooserByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsDateChooser>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsDateChooser>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_DATECHOOSER, .nameUse = kNameOnCopy | kNameOnRepeat,
        .flags = kKindDateChooser, .dialogClass = "CDateChooserPropertiesDlg", .dialogTemplate = 328,
        .dialogCaption = 3951,
        .tweenClass = "CTweenDateChooser", .treeItemClass = "CMovieDateChooser", .treeImage = 25,
        .allOfKind = &CSelectionProperties::m_bAllDateChoosers, .objectsPaneImage = 25},
    {.name = "Knob", .definitionClass = "CShapeKnob", .definitionTags = {"$skb$", nullptr},
        .makeDefinition = Make<CShapeKnob, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CKnobByFrame", .recordTags = {"$kns$", nullptr},
        .makeRecord = Make<CKnobByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsKnob>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsKnob>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_KNOB, .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindKnob,
        .dialogClass = "CKnobPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 3952,
        .tweenClass = "CTweenKnob", .treeItemClass = "CMovieKnob", .treeImage = 26,
        .allOfKind = &CSelectionProperties::m_bAllKnobs, .objectsPaneImage = 26},
    {.name = "RichTextEditor", .definitionClass = "CShapeRichTextEditor", .definitionTags = {"$srt$", nullptr},
        .makeDefinition = Make<CShapeRichTextEditor, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CRichTextEditorByFrame", .recordTags = {"$rts$", nullptr},
        .makeRecord = Make<CRichTextEditorByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsRichTextEditor>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsRichTextEditor>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_TEXTEDITOR, .nameUse = kNameOnCopy | kNameOnRepeat,
        .flags = kKindRichTextEditor, .dialogClass = "CRichTextPropertiesDlg", .dialogTemplate = 328,
        .dialogCaption = 3953,
        .tweenClass = "CTweenRichTextEditor", .treeItemClass = "CMovieRichTextEditor", .treeImage = 27,
        .allOfKind = &CSelectionProperties::m_bAllRichTextEditors, .objectsPaneImage = 27},
    {.name = "SpectrumAnalyzer", .definitionClass = "CShapeSpectrumAnalyzer", .definitionTags = {"$ssz$", nullptr},
        .makeDefinition = Make<CShapeSpectrumAnalyzer, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CSpectrumAnalyzerByFrame", .recordTags = {"$szs$", nullptr},
        .makeRecord = Make<CSpectrumAnalyzerByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsSpectrumAnalyzer>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsSpectrumAnalyzer>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_SPECTRUMANALYZER, .nameUse = kNameOnCopy | kNameOnRepeat,
        .flags = kKindSpectrumAnalyzer, .dialogClass = "CSpectrumPropertiesDlg", .dialogTemplate = 328,
        .dialogCaption = 3954,
        .tweenClass = "CTweenSpectrumAnalyzer", .treeItemClass = "CMovieSpectrumAnalyzer", .treeImage = 28,
        .allOfKind = &CSelectionProperties::m_bAllSpectrumAnalyzers, .objectsPaneImage = 28},
    {.name = "Menu", .definitionClass = "CShapeMenu", .definitionTags = {"$smu$", nullptr},
        .makeDefinition = Make<CShapeMenu, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CMenuByFrame", .recordTags = {"$mns$", nullptr},
        .makeRecord = Make<CMenuByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsMenu>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsMenu>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_MENU, .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindMenu,
        .dialogClass = "CMenuPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 21075,
        .tweenClass = "CTweenMenu", .treeItemClass = "CMovieMenu", .treeImage = 31,
        .allOfKind = &CSelectionProperties::m_bAllMenus, .objectsPaneImage = 31},
    {.name = "Tree", .definitionClass = "CShapeTree", .definitionTags = {"$ste$", nullptr},
        .makeDefinition = Make<CShapeTree, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CTreeByFrame", .recordTags = {"$trs$", nullptr},
        .makeRecord = Make<CTreeByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsTree>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsTree>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_TREE, .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindTree,
        .dialogClass = "CTreePropertiesDlg", .dialogTemplate = 328, .dialogCaption = 21087,
        .tweenClass = "CTweenTree", .treeItemClass = "CMovieTreeComponent", .treeImage = 32,
        .allOfKind = &CSelectionProperties::m_bAllTrees, .objectsPaneImage = 32},
    // Windows keep records of their own, so that no later definition or
    // record shifts when a document holding one is opened again.
    {.name = "Window", .definitionClass = "CShapeWindow", .definitionTags = {"$swn$", nullptr},
        .makeDefinition = Make<CShapeWindow, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CWindowByFrame", .recordTags = {"$wns$", nullptr},
        .makeRecord = Make<CWindowByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsWindow>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsWindow>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_WINDOW, .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindWindow,
        .dialogClass = "CWindowPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 21097,
        .tweenClass = "CTweenWindow", .treeItemClass = "CMovieWindow", .treeImage = 32,
        .allOfKind = &CSelectionProperties::m_bAllWindows, .objectsPaneImage = 32},
    {.name = "Div", .definitionClass = "CShapeDiv", .definitionTags = {"$div$", nullptr},
        .makeDefinition = Make<CShapeDiv, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CDivByFrame", .recordTags = {"$dvf$", nullptr},
        .makeRecord = Make<CDivByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsDiv>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsDiv>, .nameRule = ENameRule::Numbered, .namePrefix = "div",
        .countedAs = "Window", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindDiv,
        .dialogClass = "CHtmlDivPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 0,
        .allOfKind = &CSelectionProperties::m_bAllDivs, .objectsPaneImage = 33},
    {.name = "JQueryButton", .definitionClass = "CShapeJQueryButton", .definitionTags = {"$jsb$", nullptr},
        .makeDefinition = Make<CShapeJQueryButton, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CJQueryButtonByFrame", .recordTags = {"$jqb$", nullptr},
        .makeRecord = Make<CJQueryButtonByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsJQueryButton>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsJQueryButton>, .nameRule = ENameRule::Numbered,
        .namePrefix = "jbtn", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindJQueryButton,
        .dialogClass = "CJQueryButtonPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 0,
        .tweenClass = "CTweenShapeJQueryButton",
        .allOfKind = &CSelectionProperties::m_bAllJQueryButtons},
    {.name = "JQueryToolbar", .definitionClass = "CShapeJQueryToolbar", .definitionTags = {"$jst$", nullptr},
        .makeDefinition = Make<CShapeJQueryToolbar, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CJQueryToolbarShapeGroup", .recordTags = {"$jqt$", nullptr},
        .makeRecord = Make<CJQueryToolbarShapeGroup, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsJQueryToolbar>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsJQueryToolbar>, .nameRule = ENameRule::Numbered,
        .namePrefix = "tbar", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindJQueryToolbar,
        .dialogClass = "CJQueryToolbarPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 0,
        .tweenClass = "CTweenShapeJQueryToolbar",
        .allOfKind = &CSelectionProperties::m_bAllJQueryToolbars},
    {.name = "JQueryListView", .definitionClass = "CShapeJQueryListView", .definitionTags = {"$jsl$", nullptr},
        .makeDefinition = Make<CShapeJQueryListView, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CJQueryListViewShapeGroup", .recordTags = {"$jql$", nullptr},
        .makeRecord = Make<CJQueryListViewShapeGroup, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsJQueryListView>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsJQueryListView>, .nameRule = ENameRule::Numbered,
        .namePrefix = "listv", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindJQueryListView,
        .dialogClass = "CJQueryListViewPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 0,
        .tweenClass = "CTweenShapeJQueryListView",
        .allOfKind = &CSelectionProperties::m_bAllJQueryListViews},
    {.name = "JQueryNavbar", .definitionClass = "CShapeJQueryNavbar", .definitionTags = {"$jsn$", nullptr},
        .makeDefinition = Make<CShapeJQueryNavbar, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CJQueryNavbarShapeGroup", .recordTags = {"$jqn$", nullptr},
        .makeRecord = Make<CJQueryNavbarShapeGroup, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsJQueryNavbar>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsJQueryNavbar>, .nameRule = ENameRule::Numbered,
        .namePrefix = "nbar", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindJQueryNavbar,
        .dialogClass = "CJQueryNavbarPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 0,
        .tweenClass = "CTweenShapeJQueryNavbar",
        .allOfKind = &CSelectionProperties::m_bAllJQueryNavbars},
    {.name = "JQueryTextInput", .definitionClass = "CShapeJQueryTextInput", .definitionTags = {"$jsi$", nullptr},
        .makeDefinition = Make<CShapeJQueryTextInput, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CJQueryTextInputByFrame", .recordTags = {"$jqi$", nullptr},
        .makeRecord = Make<CJQueryTextInputByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsJQueryTextInput>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsJQueryTextInput>, .nameRule = ENameRule::Numbered,
        .namePrefix = "textin", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindJQueryTextInput,
        .dialogClass = "CJQueryTextInputPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 0,
        .tweenClass = "CTweenShapeJQueryTextInput",
        .allOfKind = &CSelectionProperties::m_bAllJQueryTextInputs},
    {.name = "JQueryCheckBox", .definitionClass = "CShapeJQueryCheckBox", .definitionTags = {"$jsc$", nullptr},
        .makeDefinition = Make<CShapeJQueryCheckBox, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CJQueryCheckBoxByFrame", .recordTags = {"$jqc$", nullptr},
        .makeRecord = Make<CJQueryCheckBoxByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsJQueryCheckBox>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsJQueryCheckBox>, .nameRule = ENameRule::Numbered,
        .namePrefix = "check", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindJQueryCheckBox,
        .dialogClass = "CJQueryCheckBoxPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 0,
        .tweenClass = "CTweenShapeJQueryCheckBox",
        .allOfKind = &CSelectionProperties::m_bAllJQueryCheckBoxes},
    {.name = "JQueryRadioBox", .definitionClass = "CShapeJQueryRadioBox", .definitionTags = {"$jsr$", nullptr},
        .makeDefinition = Make<CShapeJQueryRadioBox, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CJQueryRadioBoxByFrame", .recordTags = {"$jqr$", nullptr},
        .makeRecord = Make<CJQueryRadioBoxByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsJQueryRadioBox>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsJQueryRadioBox>, .nameRule = ENameRule::Numbered,
        .namePrefix = "radio", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindJQueryRadioBox,
        .dialogClass = "CJQueryRadioBoxPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 0,
        .tweenClass = "CTweenShapeJQueryRadioBox",
        .allOfKind = &CSelectionProperties::m_bAllJQueryRadioBoxes},
    {.name = "JQueryContainer", .definitionClass = "CShapeJQueryContainer", .definitionTags = {"$jso$", nullptr},
        .makeDefinition = Make<CShapeJQueryContainer, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CJQueryContainerShapeGroup", .recordTags = {"$jqo$", nullptr},
        .makeRecord = Make<CJQueryContainerShapeGroup, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsJQueryContainer>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsJQueryContainer>, .nameRule = ENameRule::Numbered,
        .namePrefix = "contain", .nameUse = kNameOnCopy | kNameOnRepeat, .flags = kKindJQueryContainer,
        .dialogClass = "CJQueryContainerPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 0,
        .tweenClass = "CTweenShapeJQueryContainer",
        .allOfKind = &CSelectionProperties::m_bAllJQueryContainers},
    {.name = "Clip", .definitionClass = "CShapeSprite", .definitionTags = {"$spp$", nullptr},
        .makeDefinition = Make<CShapeSprite, CShapeParent>, .definitionPlace = EDefinitionPlace::Clips,
        .recordClass = "CSpriteByFrame", .recordTags = {"$sps$", nullptr},
        .makeRecord = Make<CSpriteByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = ClipDefinition, .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsSprite>,
        .nameRule = ENameRule::Numbered, .namePrefix = "mc", .nameUse = kNameOnCopy,
        .dialogClass = "CSpritePropertiesDlg", .dialogTemplate = 4339, .dialogCaption = 2559},
    {.name = "Slider", .definitionClass = "CShapeSlider", .definitionTags = {"$sdr$", nullptr},
        .makeDefinition = Make<CShapeSlider, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CSliderByFrame", .recordTags = {"$sls$", nullptr},
        .makeRecord = Make<CSliderByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsSlider>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsSlider>, .nameRule = ENameRule::Numbered,
        .namePrefixString = IDS_PREFIX_SLIDER, .flags = kKindSlider, .dialogClass = "CSliderPropertiesDlg",
        .dialogTemplate = 328, .dialogCaption = 3398,
        .tweenClass = "CTweenSlider", .treeItemClass = "CMovieSlider", .treeImage = 21,
        .allOfKind = &CSelectionProperties::m_bAllSliders, .objectsPaneImage = 21},
    {.name = "JQueryText", .definitionClass = "CShapeJQueryText", .definitionTags = {"$jsx$", nullptr},
        .makeDefinition = Make<CShapeJQueryText, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CJQueryTextByFrame", .recordTags = {"$jqx$", nullptr},
        .makeRecord = Make<CJQueryTextByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .isDefinition = Test<CShapeParent, &CShapeParent::IsJQueryText>,
        .isRecord = Test<ShapeByFrame, &ShapeByFrame::IsJQueryText>, .nameRule = ENameRule::Numbered,
        .namePrefix = "jtxt", .flags = kKindJQueryText, .dialogClass = "CJQueryTextPropertiesDlg",
        .dialogTemplate = 328, .dialogCaption = 0,
        .tweenClass = "CTweenShapeJQueryText",
        .allOfKind = &CSelectionProperties::m_bAllJQueryTexts},
    {.name = "VectorShape", .definitionClass = "NSidedShape", .definitionTags = {"$np$", "$nsidedshape$"},
        .makeDefinition = Make<NSidedShape, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "NSidedByFrame", .recordTags = {"$ns$", "$nsidedbyframe$"},
        .makeRecord = Make<NSidedByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .dialogClass = "CNonTextPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 2561},
    {.name = "ShapeWithHole", .definitionClass = "CShapeWHole", .definitionTags = {"$hp$", "$shapewithhole$"},
        .makeDefinition = Make<CShapeWHole, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes},
    {.name = "Group", .definitionClass = "CShapeGroupParent", .definitionTags = {"$sgp$", nullptr},
        .makeDefinition = Make<CShapeGroupParent, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CShapeGroup", .recordTags = {"$sg$", nullptr}, .makeRecord = Make<CShapeGroup, ShapeByFrame>,
        .recordPlace = ERecordPlace::KeyFrame, .dialogClass = "CGroupPropertiesDlg", .dialogTemplate = 328,
        .dialogCaption = 2569},
    {.name = "NonTextSymbol", .definitionClass = "CShapeNonText", .definitionTags = {"$ntp$", nullptr},
        .makeDefinition = Make<CShapeNonText, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CNonTextByFrame", .recordTags = {"$nts$", nullptr},
        .makeRecord = Make<CNonTextByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame,
        .flags = kKindNonText, .dialogClass = "CNonTextPropertiesDlg", .dialogTemplate = 328, .dialogCaption = 2561},
    {.name = "Flv", .definitionClass = "CShapeFlv", .definitionTags = {"$flv$", nullptr},
        .makeDefinition = Make<CShapeFlv, CShapeParent>, .definitionPlace = EDefinitionPlace::Shapes,
        .recordClass = "CFlvByFrame", .recordTags = {"$fls$", nullptr},
        .makeRecord = Make<CFlvByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::KeyFrame, .flags = kKindFlv},
    {.name = "Bones", .definitionClass = "CBonesShape", .definitionTags = {"$bop$", nullptr},
        .makeDefinition = Make<CBonesShape, CShapeParent>, .definitionPlace = EDefinitionPlace::Bones,
        .recordClass = "CBonesByFrame", .recordTags = {"$bs$", nullptr},
        .makeRecord = Make<CBonesByFrame, ShapeByFrame>, .recordPlace = ERecordPlace::Skeleton,
        .orphanRecord = "bone", .flags = kKindBones},
    {.name = "CharGlyph", .definitionClass = "CGlyphParent", .definitionTags = {"$glp$", "$glyphparent$"},
        .makeDefinition = Make<CGlyphParent, CShapeParent>, .definitionPlace = EDefinitionPlace::CharGlyphs,
        .recordClass = "CCharGlyph", .recordTags = {"$gs$", "$charglyph$"},
        .makeRecord = Make<CCharGlyph, ShapeByFrame>, .recordPlace = ERecordPlace::Font,
        .orphanRecord = "glyph record"},
    {.name = "LibraryFontGlyph", .definitionClass = "CLibFontGlyphParent", .definitionTags = {"$fglp$", nullptr},
        .makeDefinition = Make<CLibFontGlyphParent, CShapeParent>, .definitionPlace = EDefinitionPlace::FontGlyphs,
        .orphanDefinition = "glyph definition", .recordClass = "CLibFontCharGlyph", .recordTags = {"$lgs$", nullptr},
        .makeRecord = Make<CLibFontCharGlyph, ShapeByFrame>, .recordPlace = ERecordPlace::Font,
        .orphanRecord = "glyph record"},
    {.name = "SpriteGlyph", .definitionClass = "CSpriteGlyphParent", .definitionTags = {"$mgp$", nullptr},
        .makeDefinition = Make<CSpriteGlyphParent, CShapeParent>,
        .definitionPlace = EDefinitionPlace::ClipSymbolGlyphs, .recordClass = "CSpriteGlyph",
        .recordTags = {"$mg$", nullptr}, .makeRecord = Make<CSpriteGlyph, ShapeByFrame>,
        .recordPlace = ERecordPlace::GlyphHolder, .orphanRecord = "sprite glyph"},
    {.name = "NonTextGlyph", .definitionClass = "CNonTextGlyphParent", .definitionTags = {"$ntgp$", nullptr},
        .makeDefinition = Make<CNonTextGlyphParent, CShapeParent>, .definitionPlace = EDefinitionPlace::SymbolGlyphs,
        .recordClass = "CNonTextGlyph", .recordTags = {"$ntg$", nullptr},
        .makeRecord = Make<CNonTextGlyph, ShapeByFrame>, .recordPlace = ERecordPlace::GlyphHolder,
        .orphanRecord = "symbol outline"},
    {.name = "TextGlyph", .definitionClass = "CTextGlyphParent", .definitionTags = {"$tgp$", nullptr},
        .makeDefinition = Make<CTextGlyphParent, CShapeParent>, .definitionPlace = EDefinitionPlace::SymbolGlyphs,
        .recordClass = "CTextGlyph", .recordTags = {"$tg$", nullptr}, .makeRecord = Make<CTextGlyph, ShapeByFrame>,
        .recordPlace = ERecordPlace::GlyphHolder, .orphanRecord = "text character"},
};

// Compares the text of a tag with the two slots an entry has for it. The first slot holds the
// short form and the second, where it is set, a long form: Text has "$ts$" and "$textbyframe$" for
// its records, and either one matches. Most entries fill the second slot with null, so null has to
// mean an unused slot and never a match.
bool HasTag(const std::array<const char*, 2>& tags, std::string_view tag)
{
    // The null test must come first, because comparing a string_view with a null char pointer is
    // undefined behaviour. The comparison is by content, over the whole length and case-sensitive,
    // with the dollar signs counted in, so "$sg$" does not match "$sgp$" and "sg" matches neither.
    // An empty tag finds nothing, as no slot in the table holds an empty string.
    return std::any_of(tags.begin(), tags.end(), [&](const char* own) { return own && tag == own; });
}

}  // namespace

// Asks about this one kind only and does not look at the rest of the table;
// FindKindByDefinitionTag calls it for one entry after another. Definition and record tags are
// separate sets, so the caller has to know which of the two it has read.
bool CObjectKind::HasDefinitionTag(std::string_view tag) const
{
    // For VectorShape this accepts "$np$" and "$nsidedshape$" but refuses "$ns$", which marks the
    // record of the same kind.
    return HasTag(definitionTags, tag);
}

// The counterpart for the objects placed on key frames, skeletons, fonts and glyph holders. A true
// result says only that the tag belongs to this kind. Whether a record can be built is a separate
// question, which FindKindByRecordTag settles by testing makeRecord as well.
bool CObjectKind::HasRecordTag(std::string_view tag) const
{
    // For CharGlyph both "$gs$" and "$charglyph$" are accepted, while "$glp$" is refused because
    // it stands among the definition tags.
    return HasTag(recordTags, tag);
}

// Works out the text that numbered names of this kind begin with. The prefix comes either from a
// literal in the table or from a model string, and a kind may have neither, so a caller must be
// ready for an empty result. A new string is returned each time, which the caller may alter
// without touching the table.
std::string CObjectKind::NamePrefix() const
{
    // A literal wins over a string identifier when both are set. Button gives "btn" directly,
    // ScrollBar has no literal and gives the model string for IDS_PREFIX_SCROLLBAR, and Text has
    // neither and gives an empty string. The model string is fetched at each call, so the table
    // itself stores only the identifier. The explicit std::string round the literal is needed so
    // that the branches of the conditional agree on a type.
    return namePrefix ? std::string(namePrefix) : namePrefixString ? ModelString(namePrefixString) : std::string();
}

// Gives the second prefix of a kind, for use in place of NamePrefix. It never fails for want of a
// second prefix, since a kind without one answers with its ordinary prefix; a caller that needs to
// know whether the two differ has to compare them.
std::string CObjectKind::FallbackPrefix() const
{
    // FlvSprite is the one entry that sets a fallback, so it gives "flv" here and "vid" from
    // NamePrefix. Button gives "btn" from both, and Text gives an empty string from both, because
    // the call to NamePrefix passes an empty result through.
    return fallbackPrefix ? std::string(fallbackPrefix) : NamePrefix();
}

// Finds the kind whose count this one shares, so that two kinds can draw on one series of numbers.
// The result is a reference and never null: it is either an entry of the table or this object
// itself. When it is this object, it lives only as long as this object does, which matters if
// somebody calls the method on a local copy of an entry.
const CObjectKind& CObjectKind::Counted() const
{
    // The link is stored as a name and not as a pointer, so an entry can refer to another one
    // anywhere in the table. Div names "Window", which must match the name column exactly.
    // Renaming the Window entry without changing Div would make this lookup return null and
    // quietly split the shared count. FindKindByName is not called when countedAs is null, since a
    // string_view cannot be made from a null pointer.
    const CObjectKind* counted = countedAs ? FindKindByName(countedAs) : nullptr;
    // Div leads to the Window entry, and Button, which names no other kind, leads to itself. Only
    // one step is taken: if the entry found had a countedAs of its own, it would not be followed.
    // The result carries its own prefix too, so NamePrefix on what Div returns gives the prefix of
    // Window, not "div"; take the prefix from the original kind if that is the one wanted.
    return counted ? *counted : *this;
}

// Lets other code walk all kinds in table order without a copy. The order is part of what a caller
// gets, because a caller that takes the first entry whose test succeeds depends on it in the same
// way as KindNamingCopy does.
std::span<const CObjectKind> ObjectKinds()
{
    // The array converts to a span that carries its length, so an entry added to the table is
    // picked up here without a count to maintain. The span refers to static storage and may be
    // kept.
    return kObjectKinds;
}

// Leads from a definition tag to the entry whose makeDefinition builds the object. "$spp$" finds
// Clip, and both "$np$" and "$nsidedshape$" find VectorShape. No two entries share a definition
// tag, so the order of the table does not affect the answer. That must stay so when a kind is
// added, or the later of two entries with the same tag could never be reached.
const CObjectKind* FindKindByDefinitionTag(std::string_view tag)
{
    // Testing makeDefinition before the tag means that a returned kind can always build its
    // definition, so the caller may call the factory without checking it again. An entry without a
    // factory is passed over even if its tag matches.
    for (const CObjectKind& kind : kObjectKinds)
        if (kind.makeDefinition && kind.HasDefinitionTag(tag))
            return &kind;
    // An unknown tag ends here, and so does a record tag such as "$sps$" passed by mistake. The
    // caller has to test for null before it uses the factory.
    return nullptr;
}

// Does the same for records, using the other tag column and the other factory. It is kept apart
// from the definition lookup because a kind may have only one side: ShapeWithHole names a
// definition class and factory but no record class, tags or factory. "$sg$" finds Group, "$mg$"
// finds SpriteGlyph, and no record tag is used twice.
const CObjectKind* FindKindByRecordTag(std::string_view tag)
{
    // The makeRecord test guarantees a usable factory in what is returned. It also passes over
    // ShapeWithHole, which has no factory for records, before its tags are looked at.
    for (const CObjectKind& kind : kObjectKinds)
        if (kind.makeRecord && kind.HasRecordTag(tag))
            return &kind;
    // Null means that no kind with a record factory has this tag. A definition tag such as "$hp$"
    // ends here as well, although FindKindByDefinitionTag would accept it.
    return nullptr;
}

// Looks a kind up by the class name in one column, chosen by the flag: true searches the
// definition classes, false the record classes. Unlike the tag lookups it does not test the
// factories, so a match alone does not promise that an object can be made. "CShapeDiv" with true
// finds Div, and the same name with false finds nothing.
const CObjectKind* FindKindByClass(std::string_view name, bool definition)
{
    // The column is picked inside the condition so that its null check can guard the comparison;
    // ShapeWithHole sets no record class and has to be stepped over when the record column is
    // searched. Names are compared in full, so "CTextField" finds TextField in the definition
    // column while "CTextFieldByFrame" matches only in the record column.
    for (const CObjectKind& kind : kObjectKinds)
        if (const char* own = definition ? kind.definitionClass : kind.recordClass; own && name == own)
            return &kind;
    // The name of a base class such as "CShapeParent" or "ShapeByFrame" ends here, since the table
    // lists only the concrete classes.
    return nullptr;
}

// Accepts either class name of a kind when the caller does not know which side it has. The result
// does not tell which column matched, so a caller who needs that must use FindKindByClass
// directly. The name must not be null, because it is turned into a string_view, which reads it up
// to its terminating zero.
const CObjectKind* FindObjectKindOfClass(const char* className)
{
    // The definition column is searched through to the end before any record class is looked at.
    // No class name stands in both columns, so this order settles only which search runs first and
    // not which kind is found. It would start to matter if a new kind reused a name from the other
    // column.
    const CObjectKind* kind = FindKindByClass(className, true);
    // "CShapeGroup" shows the second search at work: the definition class of Group is
    // "CShapeGroupParent", so the first search fails and the record column supplies the kind. If
    // this one fails too, its null is passed on to the caller.
    return kind ? kind : FindKindByClass(className, false);
}

// Finds an entry by the table's own name for it, which is neither a class name nor a prefix: the
// clip entry answers to "Clip", not to "CShapeSprite" or "mc". Counted depends on this lookup to
// follow the countedAs link, so the names have to stay unique and any change to one must be made
// in the links as well.
const CObjectKind* FindKindByName(std::string_view name)
{
    // There is no null check on the name here, unlike for tags and class names, so each entry has
    // to set one. The comparison covers the whole name and its case, which keeps "Flv" and
    // "FlvSprite" apart, as well as "Text" and "TextField".
    for (const CObjectKind& kind : kObjectKinds)
        if (name == kind.name)
            return &kind;
    // Counted handles this null by falling back to the kind it started from. Other callers have to
    // decide for themselves what an unknown name means.
    return nullptr;
}

// Chooses the kind whose naming rule applies when a record is copied. Several tests may hold for
// one record, because some kinds are special forms of others, and the first entry wins. This is
// why Clip, with its broad IsSprite test, stands after the other entries used for naming: a button
// record that also answers IsSprite is named as a Button with "btn" and not as a clip with "mc".
const CObjectKind* KindNamingCopy(const ShapeByFrame& record)
{
    // The three conditions run from left to right, and the pointer has to be checked before it is
    // called, as entries from VectorShape onwards have no record test. nameUse is a set of flags,
    // so it is masked and not compared: Text carries kNameOnCopy alone and Button carries both
    // flags, and both pass. Slider has a record test but no flag, so it is passed over before its
    // test is run.
    for (const CObjectKind& kind : kObjectKinds)
        if ((kind.nameUse & kNameOnCopy) && kind.isRecord && kind.isRecord(record))
            return &kind;
    // Null tells the caller that no kind names this record on a copy. Plain vector shapes and
    // groups have no naming flag, so their own entries cannot be chosen; neither can those of
    // Slider and JQueryText. It is an ordinary outcome and not an error.
    return nullptr;
}

// Chooses the kind that renames a definition whose name is repeated. It differs from
// KindNamingCopy in two ways: it asks the definition and not a record, and it heeds the other
// flag. The two can therefore disagree about the same object. Text and Clip carry only
// kNameOnCopy, so their entries take part there but are never chosen here.
const CObjectKind* KindNamingRepeat(const CShapeParent& definition)
{
    // As the Clip entry lacks kNameOnRepeat, ClipDefinition is not called from this loop, and a
    // sprite definition is matched only by the special kinds such as Button or GifSprite. A new
    // entry that sets the flag must also set isDefinition, or the null check will drop it without
    // any sign. It should stand before any kind whose test also holds for its objects.
    for (const CObjectKind& kind : kObjectKinds)
        if ((kind.nameUse & kNameOnRepeat) && kind.isDefinition && kind.isDefinition(definition))
            return &kind;
    // Reached by a plain clip, text or slider definition for which none of the flagged tests
    // holds. The caller gets no prefix or rule to work with in that case and must test for null
    // before it reads the kind.
    return nullptr;
}
