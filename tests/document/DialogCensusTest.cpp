// Every dialog template the program's documentation names, opened through
// `pellwick dialog --class` the way the program opens it: on a document that
// holds an object of every kind, the objects its command works on selected.
// A template the command does not know, one shown by the bare dialog class,
// or one run by a class other than the one its documentation gives fails.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../support/RunProgram.h"
#include "DocumentText.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;

namespace dialog_census {

// The documents the dialogs are opened on.
enum class On {
    // The test keys its map of documents by these values, so their order here is the order of the
    // program runs: Movie, then As3, then Library.
    Movie,    // player 8: an object of every kind, components of every version
    As3,      // the same for an ActionScript 3 movie
    // Unlike the other two, this document is not built by WriteDocument; the test reads it
    // ready-made from the source tree.
    Library,  // the window walks' document with a library clip and button
};

// One row of the census. The defaults let a row stop after the class: {91, "CSaveOptions"} selects
// nothing and opens on the Movie document. The pointers are not owned, so the rows must be given
// string literals.
struct Entry {
    int id;
    const char* className;         // the class its documentation gives
    // Passed to the program behind the id, so {102, "CPropListPage", "Rect"} becomes the argument
    // "102=Rect" and a null select just the id. A name must be one the chosen document gives an
    // object, so renaming an object in WriteDocument means changing the rows that select it.
    const char* select = nullptr;  // the objects its command works on, commas between
    On on = On::Movie;
    // A text here keeps the row out of the program's arguments and out of the class checks; it is
    // then only counted in the summary.
    const char* absent = nullptr;  // why the program has none
};

// Kept long: the census itself, one row per template id, in id order.
// The classes are those the documentation gives the templates; where the
// program draws several of them in one window, that window's class.
const std::vector<Entry>& Census()
{
    // Built on the first call and kept, as the test walks the list once per document and once more
    // for the checks. Ids must stay unique, even across documents, because the answers are stored
    // by id alone and a second answer would replace the first. Classes may repeat: 4534 and 4535
    // both expect CAddNonRichTextDlg.
    static const std::vector<Entry> census = {
        {91, "CSaveOptions"},
        {102, "CPropListPage", "Rect"},
        {106, "CAudioEditorsPage"},
        {107, "CTipDlg"},
        {208, "CAddTextDlg"},
        {221, "CScaleAllDlg"},
        {223, "CMorphSourceDlg"},
        {225, "CBringForward"},
        {226, "CSendBackward"},
        {232, "CFillBodyDlg", "Rect"},
        {234, "CImagePosition"},
        {235, "CGetPointPosition"},
        {236, "CSetPointPosition"},
        {243, "CBorderThickDlg"},
        {251, "CPreferencesDlg"},
        {265, "CMovieSizeDlg"},
        {266, "CDefaultTweensDlg"},
        {267, "CMovieSpeedDlg"},
        {275, "CBorderColorDlg"},
        {276, "CBackgroundColorDlg"},
        {307, "CWmfOptions"},
        {313, "CBtnActionsDlg", "kButton"},
        {314, "CFillBodyDlg"},
        {315, "CFillColorPage"},
        {316, "CFillBitmapPage"},
        {317, "CGradientPage"},
        {326, "CTemplateDlg"},
        {327, "CPaletteColorDlg"},
        {328, "CNonTextPropertiesDlg", "Rect"},
        {348, "CLoadMovieDlg"},
        {349, "CUnloadMovieDlg"},
        {354, "CViewFrame"},
        {355, "COnionSkinningDlg"},
        {356, "CBtnMouseEvents"},
        {357, "CBtnUnloadMovieDlg"},
        {358, "CBtnLoadMovieDlg"},
        {359, "CGetURLDlg"},
        {361, "CBtnGetURLDlg"},
        {369, "CNoOverDownDlg"},
        {370, "CGoToFrameDlg"},
        {372, "CBtnGoToFrameDlg"},
        {374, "CBtnSoundDlg", "kButton"},
        {378, "CInsertZevFileDlg"},
        {380, "CSwfStatisticsDlg"},
        {384, "CDropShadowDlg"},
        {389, "CAddAudioEditorDlg"},
        {395, "CModHistoryDlg"},
        {396, "CFrameSound"},
        {398, "CColorAdjust"},
        {404, "CFSCommandDlg"},
        {406, "CBtnFSCommandDlg"},
        {407, "CPropListPageShort", "Bones"},
        {408, "CShadowColorDlg", "Rect"},
        {409, "CFramesDlg"},
        {410, "CAddMovieToHTML"},
        {436, "CJavascriptDlg"},
        {437, "CBtnJavascriptDlg"},
        {445, "CScriptEditorDlg"},
        {448, "CIntroDlg"},
        {451, "CAboutDlg"},
        {453, "CDefineMovieDlg"},
        {455, "CShapesDlg"},
        {469, "CColorAdjust"},
        {470, "CBasicColorNoTransDlg"},
        {473, "CFadeInDlg", "Rect"},
        {474, "CScoreDlg"},
        {482, "CBtnTellTarget"},
        {524, "CPlayerPath"},
        {541, "CViewOptionsPage"},
        {542, "CSelectionOptionsPage"},
        {543, "CGroupBonesPropertiesDlg", "Bones"},
        {567, "CBonesOptionsPage"},
        {568, "CImageEditorsPage"},
        {569, "CPlayerOptionPage"},
        {4294, "CBtnSetDynamicTextDlg"},
        {4295, "CSetDynamicTextDlg"},
        {4296, "CAddTextDlg"},
        {4297, "CSendVariablesDlg"},
        {4299, "CBtnSendVariablesDlg"},
        {4301, "CClipartGalleryDlg"},
        {4302, "CStoryBoardDlg"},
        {4303, "CBtnLoadVariablesDlg"},
        {4304, "CLoadVariablesDlg"},
        {4305, "CScrollBarSpecDlg", "kTextField"},
        {4307, "CDependencyDlg"},
        {4309, "CNumericTransform"},
        {4319, "CToolsADlg"},
        {4320, "CBonesToolsDlg"},
        {4328, "CDrawShapeOptionDlg"},
        {4330, "CBlankOptions"},
        {4331, "CDrawLineOptionDlg"},
        {4333, "CSelectionOptions"},
        {4335, "CScriptDictionary"},
        {4339, "CSpritePropertiesDlg", "kClip"},
        {4340, "CAddClipartOptionsDlg"},
        {4349, "CSpriteActionsDlg"},
        {4351, "CButtonGalleryDlg"},
        {4358, "CZoomEffectDlg", "Rect"},
        {4360, "CToolsZDlg"},
        {4368, "CRenameFrameDlg"},
        {4371, "CRotateEffectDlg", "Rect"},
        {4372, "CSpinEffectDlg", "Rect"},
        {4374, "CScoreDlg"},  // the score draws its four pages itself
        {4375, "CScoreDlg"},  // the score draws its four pages itself
        {4378, "CAnimatedArtDlg"},
        {4380, "CMotionScriptDlg"},
        {4382, "CWarningsPage"},
        {4383, "CWebInterfacesDlg"},
        {4394, "CAllObjectsDlg"},
        {4395, "CWebBrowserDlg"},
        {4396, "CScriptingPage"},
        {4406, "CPasteToHtmlDlg"},
        {4407, "CAddToPageMethods"},
        {4412, "CCaptureOptions"},
        {4413, "CShapesTitleDlg"},
        {4415, "CFlashVersion"},
        {4416, "CGroupSelect"},
        {4417, "CCboDlgBase"},
        {4418, "CNumberFramesDlg"},
        {4422, "CCantFindFile"},
        {4423, "CFrameEvents"},
        {4424, "CFrameActionsPage"},
        {4425, "CFrameSoundPage"},
        {4427, "CButtonEvents", "kButton"},
        {4436, "CSpriteParameters"},
        {4439, "CEditCtrlDlg"},
        {4441, "CDocumentationDlg", "kClip"},
        {4443, "CScoreDlg"},  // the score draws its four pages itself
        {4445, "CScoreDlg"},  // the score draws its four pages itself
        {4448, "CFrameSoundDlg"},
        {4450, "CToolBarPage"},
        {4454, "CContextHelpDlg"},
        {4455, "CSwfSettingsPage"},
        {4472, "CExportSettingsDlg"},
        {4473, "CHtmlSettingsPage"},
        {4495, "CImportSwfWarningsDlg"},
        {4511, "CMovieSettingsWizardDlg"},
        {4517, "CSvgOptionsDlg"},
        {4518, "CPlayIntervalDlg"},
        {4526, "CFadeSizeTransitionsDlg", "Rect"},
        {4528, "CRotateSpinEffectsDlg", "Rect"},
        {4534, "CAddNonRichTextDlg"},
        {4535, "CAddNonRichTextDlg"},
        {4536, "CScrollPaneImageDlg", "kScrollPane"},
        {4537, "CListBoxItems"},
        {4538, "CListItem"},
        {4540, "CFrameDurationDlg"},
        {4544, "CFrameDurationDlg"},
        {4551, "CSwfImportProgressDlg"},
        {4552, "CRotateFillDlg"},
        {4554, "CScaleFillDlg"},
        {4555, "CTranslateFillDlg"},
        {4558, "CMovieSettingsPage"},
        {4559, "CSlideFolderPage"},
        {4560, "CArrangeSlidesPage"},
        {4561, "CFinishSlideWizardPage"},
        {4562, "CSlideDurationPage"},
        {4565, "CEditableSwfOptionsDlg"},
        {4566, "CImportedSwfFolder"},
        {4568, "CGoToFrameOverView"},
        {4569, "CNavigationDlg"},
        {4570, "CGoToUrlPage"},
        {4571, "CSwfObjectOptions"},
        {4574, "CSwfCapture"},
        {4576, "CScreenCaptureMethods"},
        {4577, "CSwfCaptureOptions"},
        {4580, "CAddGetUrlBtn"},
        {4581, "CRegTextPage"},
        {4592, "CImportFlvObjectDlg"},
        {4593, "CCustomSize"},
        {4594, "CMenuImportDlg"},
        {4596, "CScenesDlg"},
        {4597, "CFramesScenesDlg"},
        {4598, "CSymbolLibraryAS1", nullptr, On::Library},
        {4600, "CNameSymbolLibrary"},
        {4601, "CLinkNameDlg"},
        {4602, "CLibraryUseage", nullptr, On::Library},
        {4603, "CScenePick"},
        {4604, "CAddScene"},
        {4605, "CRenameScene"},
        {4606, "CPlayIntervalScenes"},
        {4607, "CGoToFrameDlg"},
        {4612, "CBtnGoToFrameDlg"},
        {4614, "CAddClipartOptionsDlg"},
        {4616, "CLinkNameTableAS3", nullptr, On::As3},
        {4617, "CAddToGroupSelect"},
        {4619, "CMorphingHints"},
        {4620, "CBorderStyleDlg"},
        {4622, "CStarDlg"},
        {4624, "CPolygonDlg"},
        {4627, "CMovieClipCopy"},
        {4628, "CSimpleTasksDlg"},
        {4629, "CReplaceLibMovieClip", nullptr, On::Library},
        {4631, "CEmbedFontDlg", "kTextField"},
        {4632, "CTextFieldLeadingDlg", "kTextField"},
        {4634, "CButtonPropertiesDlg", "kButton"},
        {4640, "CMovieClipCopy"},
        {4641, "CSetContentDlg", "kScrollPane1"},
        {4642, "CBevelSettings"},
        {4644, "CTextHtmlSettings", "kScrollPane1"},
        {4646, "CMultiPageDlg"},
        {4647, "CMultiPageOptionsDlg"},
        {4649, "CSliderSettingsDlg"},
        {4650, "C3DEffectDlg", "Rect"},
        {4652, "CFilterEffectsDlg", "kClip"},
        {4655, "CBlendModeDlg"},
        {4658, "CSpreadParmDlg"},
        {4659, "CPreloaderDlg"},
        {4662, "CMotionScriptTextDlg"},
        {4664, "CMotionScriptImageDlg"},
        {4666, "CFloatingHelpDlg"},
        {4677, "CSlideShowContent", "kSlideShow1"},
        {4678, "CSlideContentDlg", "kSlideShow1"},
        {4680, "CFlash8ComponentMoreDlg"},
        {4681, "CImportedSwfFolder"},
        {4682, "CTextOverlay", "kSlideShow1"},
        {4683, "CAddNonRichTextDlg"},
        {4687, "CEaseInOutDlg"},
        {4689, "CHttpLocalDlg"},
        {4694, "CMediaContentDlg", "kMediaPlayer1"},
        {4695, "CMediaPlayerContent", "kMediaPlayer1"},
        {4696, "CMediaPlayerSkinsDlg", "kMediaPlayer1"},
        {4698, "CMediaPlayerColors", "kMediaPlayer1"},
        {4700, "CMetaData"},
        {4702, "CJpeg32BitImages"},
        {4704, "CMotionPathDlg"},
        {4706, "CExportSwfHtmlDlg"},
        {4707, "CBtnEmailDlg"},
        {4709, "CSharedClassPathsDlg"},
        {4710, "CHelpWithContinue"},
        {4712, "CMovieClassDetailsDlg"},
        {4715, "CHtmlSettingsDlg"},
        {4719, "CLibraryExportDlg"},
        {4721, "CBtnGetURLDlg"},
        {4723, "CBtnGoToFrameDlg"},
        {4724, "CBtnGoToFrameDlg"},
        {4725, "CBtnMouseEvents"},
        {4726, "CBtnJavascriptDlg"},
        {4727, "CBtnEmailDlg"},
        {4728, "CBtnFSCommandDlg"},
        {4729, "CBtnLoadVariablesDlg"},
        {4730, "CBtnSendVariablesDlg"},
        {4735, "CAddNonRichTextDlg"},
        {4736, "CComponentLinkNamePage"},
        {4737, "CButtonLinkNamePage"},
        {4739, "CSlideContentDlg", "kSlideShow2", On::As3},
        {4741, "CSetContentDlg", "kScrollPane2"},
        {4742, "CRemovedAS1Code"},
        {4744, "CScriptFramesDlg"},
        {4745, "CScriptFramesSceneDlg", nullptr, On::As3},
        {4750, "CDocumentClass"},
        {4753, "CInstallOrgGifDlg"},
        {4754, "CImport3DDlg"},
        {4755, "CAddNonRichTextDlg"},
        {4759, "CTextFieldScrollBarDlg", "kTextField"},
        {4760, "CVersionOptions"},
        {4761, "CScriptLibraryDlg"},
        {4762, "CMenuContentsDlg"},
        {4763, "CTextMenuItemDlg"},
        {4766, "CMenuContentsDlg"},
        {4769, "CTreeContentsDlg"},
        {4771, "CTextMenuItemDlg"},
        {4772, "CImportErrorsDlg"},
        {4775, "CToolsMDlg"},
        {4778, "CAddHtml5Code"},
        {4780, "CGoToFrameMobileBtn"},
        {4781, "CGetUrlMobileBtn"},
        {4789, "CMotionScriptsHtml5", "Picture"},
        {4791, "CChangeSkinDlg", nullptr, On::As3},
        {4792, "CPlayIntervalRelativeDlg"},
        {4795, "CAllObjectsFindDlg"},
        {4796, "CMobileApp1"},
        {4797, "CMobileApp2"},
        {4798, "CPreviewMobileApp"},
        {4800, "CRemovedMotionScriptDlg"},
        {4801, "CMediaPlayerContent", "kMediaPlayer"},
        {4802, "CVideoSource", "kMediaPlayer"},
        {4803, "Html5ExportSettings"},
        {4805, "CSlideContentHtml5", "kSlideShow"},
        {4808, "CRequiredFilesDlg"},
        {4810, "CJavascriptSubdirectory"},
        {4812, "CJavascriptEditorDlg"},
        {4814, "CExportAVI"},
        {4816, "CAVIProgress"},
        {4817, "CAddAudioToAVI"},
        {4818, "CLoadTextAreaHtml5Dlg"},
        {4819, "CCSSEffects", "Picture"},
        {4821, "CCSS3AnimationBrowsers", "Picture"},
        {4824, "CToolsJDlg"},
        {4828, "CJQueryWidgetText"},
        {4832, "CJQueryGoToPageDlg"},
        {4833, "CPagesDlg"},
        {4834, "CPageOptions"},
        {4841, "CJQueryGroupWidgets", "kJQueryToolbar"},
        {4845, "CSimpleTasksJQuery"},
        {4846, "CAddJQueryJavascript"},
        {4849, "CHtmlDivEditorDlg"},
        {4850, "CTextillate", "kText"},
        {4851, "CToolsADlg"},
        {4860, "CToolsJDlg"},
        {4861, "CToolsMDlg"},
        {4866, "CInfoAskAgain"},
        {4868, "CAppDescriptorFile"},
        {4869, "CAppFiles"},
        {4871, "CExportAVI"},
        {4873, "CDownloadImageMagick"},
        {4874, "CGifExportOptions"},
        {4876, "CTools1XADlg"},
        {4877, "CTools1XMDlg"},
        {4878, "CToolsJDlg"},
        {4879, "CIframeCode"},
        {4880, "CHostSwfFile"},
        {4881, "CSwfUrl"},
        {4883, "CViewSpriteParent"},
        {4885, "CObjectLibrary"},
        {4888, "CAddToObjectLibrary"},
        {4891, "CIntroWithLinksDlg"},
        {4895, "C3DHtml5EffectsDlg", "kText"},
        {4899, "CConfirmFiles"},
        {4900, "CMovieTime"},
        {4901, "CIframeCodeHtml5"},
        {4902, "CExportHtml5"},
        {4932, "CThumbnailDlg"},
        {4934, "CJssorSettings"},
        {4937, "CExportHtml5"},
        {4951, "CJssorTransitionDlg"},
        {4954, "CJssorNavigation"},
        {4997, "CConfigureWizard"},
        {4999, "CAddToWebPageHtml5Wizard"},
        {8603, "CMovieClipsLibraryPage", nullptr, On::Library},
        {8604, "CMovieLinkNamePage"},
        {8605, "CSoundLinkNamePage"},
        {8606, "CTasksPage"},
        {8607, "CRecommendationsDlg"},
        {8608, "CAssessWebSkillsPage"},
        {8609, "CGoToTutorial"},
        {8610, "CAddCodePage"},
        {8611, "CServerSymptomsPage"},
        {8612, "CFtpBasicsPage"},
        {8613, "CFtpProgramsPage"},
        {8614, "CFtpProceduresPage"},
        {8615, "CAddMovieToHTMLPage"},
        {8616, "CSwfTooLargePage"},
        {8617, "CFtpCheckListPage"},
        {8618, "CGuideIntroPage"},
        {8619, "CGuideEffectPage"},
        {8620, "CGuideIntroAfter"},
        {8621, "CGuideAddObjectPage"},
        {8622, "CGuideEffectAfterPage"},
        {8623, "CGuideFinish"},
        {8624, "CGuideAddFramePage"},
        {8625, "CGuideAfterAddFramePage"},
        {8626, "CButtonsLibraryPage", nullptr, On::Library},
        {8627, "CComponentsLibraryPage", nullptr, On::Library},
        {8628, "CBitmapLinkNamePage"},
        {28630, "CBinariesPage", nullptr, On::As3},
        {28631, "CBinariesLibraryPage", nullptr, On::As3},
        {28632, "CSoundsLibraryPage", nullptr, On::As3},
        {28633, "CBitmapsLibraryPage", nullptr, On::As3},
        {28634, "CFontsPage", nullptr, On::As3},
        {28635, "CFontsLibraryPage", nullptr, On::As3},
        {28636, "CNotOnServerPage"},
        {28637, "CAddCodeHtml5Page"},
        {28639, "CAssessWebSkills5Page"},
        {28640, "CAddFilesHtml5Page"},
        {28641, "CAddNamesHtml5Page"},
        {28642, "CTextillateOptions"},
        {28643, "CTextillateIn"},
        {28644, "CTextillateOut"},
        {28645, "CLibDescriptionPage"},
        {28646, "CLibCommentsPage"},
        {28647, "CLibScriptPage"},
        {28649, "CFillBodyDlg"},
        {28650, "CBackgroundColorDlg"},
        {28651, "CBorderColorDlg"},
        {28652, "CShadowColorDlg", "Rect"},
        {28653, "CPaletteColorDlg"},
        {28654, "CBasicColorNoTransDlg"},
        {28655, "CDownSoundPage", "kButton"},
    };
    return census;
}

// A rectangle with corners, for the commands that want points.
void AddRectangle(CZevDoc& doc, CVKeyFrame& frame, const char* name, CShapeBitmap* fill = nullptr)
{
    // Two objects make up one rectangle: the definition, which goes to the movie and carries the
    // name and the fill, and the record below, which goes to the key frame and carries the points.
    auto* shape = new NSidedShape(name, 1);
    doc.GetMovie()->AddShapeParent(shape);
    // Without a bitmap the rectangle stays as its record makes it, as "Rect" does. "Picture"
    // passes one, which is handed to the movie as well as set as the fill.
    if (fill) {
        doc.GetMovie()->AddShapeBitmap(fill);
        shape->SetFillBitmap(fill);
    }
    auto* record = new NSidedByFrame(shape, 0x3060C0, 1, 0, 1);
    // The corners follow one another around the outline, 100 units wide and 80 high. Only the
    // first element needs to name std::pair; the type of the list is taken from it and the other
    // braces convert to it.
    for (auto [x, y] : {std::pair{100.0f, 100.0f}, {200.0f, 100.0f}, {200.0f, 180.0f}, {100.0f, 180.0f}})
        record->AddLineVertex(x, y, 0);
    frame.AddShape(record);
}

// A group of one drawn member whose skeleton holds one bone, joined at its
// second point and mapped to the member's first.
void AddGroupWithBones(CZevMovie& movie, CVKeyFrame& frame)
{
    // The bone has a definition and a record like any shape, but its definition goes to the movie
    // through AddBonesParent, while those of the member and the group go through AddShapeParent.
    auto* boneShape = new CBonesShape("Bone");
    movie.AddBonesParent(boneShape);
    auto* bone = new CBonesByFrame(boneShape);
    // The bone runs from (300, 100) to (360, 100), along the middle of the member drawn below,
    // which spans 300 to 360 across and 90 to 110 down. Moving one means moving the other.
    bone->AddLineVertex(300, 100, 0);
    bone->AddLineVertex(360, 100, 0);
    auto* member = new NSidedShape("Member", 1);
    movie.AddShapeParent(member);
    // This name, not the bone's or the member's, is what the rows 407 and 543 select.
    auto* definition = new CShapeGroupParent("Bones");
    movie.AddShapeParent(definition);
    auto* group = new CShapeGroup(definition);
    auto* child = new NSidedByFrame(member, 0x112233, 1, 0, 1);
    for (auto [x, y] : {std::pair{300.0f, 90.0f}, {360.0f, 90.0f}, {360.0f, 110.0f}, {300.0f, 110.0f}})
        child->AddLineVertex(x, y, 0);
    // The member's record is handed to the group and not to the key frame, so it is shown only as
    // a part of the group.
    group->AddChild(child);
    group->CreateSkeleton();
    // The reference comes from dereferencing the group's skeleton pointer, so CreateSkeleton has
    // to run before this line.
    CSkeleton& skeleton = *group->GetSkeleton();
    skeleton.AddBone(bone);
    auto* joint = new CSharedJoint;
    // Vertices count from 0, so index 1 is the bone's second point, (360, 100). The joint lists
    // this one bone only.
    joint->AddPoint(new CBonesPoint(bone, bone->GetVertexAt(1)));
    skeleton.AddJoint(joint);
    // A mapping ties one point of a shape to two anchors, each with its bone. With a single bone
    // both sides name it and the anchors are its two ends: the member's corner (300, 90) is tied
    // to (300, 100) and (360, 100).
    auto* mapping = new CLineBonesMapping;
    mapping->m_Shape = child;
    mapping->m_Point = child->GetVertexAt(0);
    mapping->m_FirstBone = mapping->m_SecondBone = bone;
    mapping->m_FirstAnchor = bone->GetVertexAt(0);
    mapping->m_SecondAnchor = bone->GetVertexAt(1);
    skeleton.AddMapping(mapping);
    frame.AddShape(group);
}

// Every kind a key frame shows, named "k" and the kind's name, and the
// components once more in each later version ("kMediaPlayer1": version 8,
// "kMediaPlayer2": version 9).
fs::path WriteDocument(const fs::path& folder, const char* name, int swfVersion)
{
    // Works in two files: a small source text, "census-source.zev" for the name "census", is
    // written and opened to get a valid document with a key frame, then the objects are added and
    // the result is saved as "census.zev". Failed expectations are recorded but do not stop the
    // function, so a path comes back even then.
    CScopedMainFrameState state;
    CZevDoc doc;
    // The new document is the host while the objects are made and saved; the one before it is kept
    // so that it can be put back at the end.
    CDocumentHost* previous = SetDocumentHost(&doc);
    doc.m_ComponentsLoaded = 1;
    doc.m_Defaults.m_ObjectLibrary = 0;
    // The ActionScript 3 movie numbers its frames by two scenes.
    const fs::path source = folder / (std::string(name) + "-source.zev");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before OnOpenDocument reads it. Giving the stream a name would leave it open during the read
    // unless it were closed by hand.
    std::ofstream(source, std::ios::binary)
        << (swfVersion < 9 ? Minimal()
                           : Header() + Lines({"$loop$", "1", "$pk3$", "0", "$h5e$", "1"}) + SolidSamples(2) +
                                 Scene("Scene 1", 1) + Scene("Scene 2", 1) + MovieRecord(1, 2) + KeyFrame("first") +
                                 KeyFrame("second") + "$end$\n");
    {
        // The recorder lives for this block only: it is there to add the messages of a failed
        // opening to the failure text.
        platform::ScopedMessageRecorder messages;
        EXPECT_EQ(doc.OnOpenDocument(source), 1) << messages.LastText();
    }
    // Set after the opening, so that the version asked for stands whatever the source text brought
    // with it, and before any object is made.
    doc.m_SwfVersion = doc.m_SwfTargetVersion = swfVersion;
    CZevMovie& movie = *doc.GetMovie();
    // All objects go on the first key frame. The second one, which the ActionScript 3 source has
    // in its other scene, gets none from here.
    CVKeyFrame& frame = *movie.GetKeyFrame(0);
    auto* font = new CShapeFont("Arial", 400, 0, 0, 1);
    movie.AddShapeFont(font);
    // Symbols draw through a glyph holder, which holds a drawing.
    auto* holder = new CGlyphHolder;
    movie.AddGlyphHolder(holder);
    // The kind is looked up by name and the result dereferenced at once, so a kind called
    // "NonTextGlyph" has to be registered.
    const CObjectKind& outline = *FindKindByName("NonTextGlyph");
    // The factories return owning pointers. release() gives that ownership up, because the raw
    // pointer is passed on to the document and the holder, which go on using the object after this
    // function's temporaries are gone.
    CShapeParent* outlineDefinition = outline.makeDefinition().release();
    outlineDefinition->SetName("outline");
    // This definition is registered through AddSymbolGlyphParent and its record is put into the
    // holder, not on the key frame. It serves only as the drawing inside the glyph holder and is
    // not one of the objects a dialog selects.
    doc.AddSymbolGlyphParent(outlineDefinition);
    ShapeByFrame* drawing = outline.makeRecord().release();
    drawing->SetShape(outlineDefinition);
    holder->SetCurrentShape(drawing);
    // Makes one object of a kind: a definition added to the document and a record of it shown on
    // the key frame. Each definition gets the same font and the same glyph holder, whether or not
    // its kind draws with them, so the loop below needs no special cases for text or symbols.
    const auto place = [&](const CObjectKind& kind, const std::string& named, int version) {
        CShapeParent* definition = kind.makeDefinition().release();
        definition->SetName(named);
        definition->SetFont(font);
        definition->SetGlyphHolder(holder);
        // The place of the definition also justifies the static_cast: only a kind kept among the
        // clips is treated as a CShapeSprite, and its movie is set up before the clip is added.
        if (kind.definitionPlace == EDefinitionPlace::Clips)
            static_cast<CShapeSprite*>(definition)->InitMovie(doc);
        // The cast gives null for a kind that is no component, and the version is then ignored.
        // Components have it set in the first round too, with 0.
        if (auto* component = dynamic_cast<CShapeComponent*>(definition))
            component->SetComponentVersion(version);
        doc.AddShapeParent(definition);
        ShapeByFrame* record = kind.makeRecord().release();
        record->SetShape(definition);
        // A record the key frame refuses is reported under its object's name, and the remaining
        // kinds are still placed.
        EXPECT_TRUE(frame.AddShape(record)) << named;
    };
    // Walks the registered kinds instead of a list kept here, so a newly registered kind that
    // passes the filter joins the documents by itself.
    for (const CObjectKind& kind : ObjectKinds()) {
        // Left out are kinds without both factories, kinds whose records do not belong on a key
        // frame, and kinds whose definitions are kept neither with the shapes nor with the clips.
        // The factory checks come first, and the lines below rely on them when they call
        // makeDefinition and makeRecord.
        if (!kind.makeDefinition || !kind.makeRecord || kind.recordPlace != ERecordPlace::KeyFrame ||
            (kind.definitionPlace != EDefinitionPlace::Shapes && kind.definitionPlace != EDefinitionPlace::Clips))
            continue;
        // The "k" keeps these names apart from the hand-made "Rect", "Bones" and "Picture". A kind
        // named "Button" becomes "kButton", which the census rows select.
        place(kind, std::string("k") + kind.name, 0);
        // A definition is made just to learn whether the kind is a component; its owning pointer
        // frees it again when the condition has been evaluated. For "SlideShow" the loop then adds
        // "kSlideShow1" and "kSlideShow2" to the "kSlideShow" placed above.
        if (dynamic_cast<CShapeComponent*>(kind.makeDefinition().get()))
            for (int version : {1, 2})
                place(kind, std::string("k") + kind.name + std::to_string(version), version);
    }
    AddRectangle(doc, frame, "Rect");
    AddGroupWithBones(movie, frame);
    // The second rectangle lies on the same corners as "Rect" but has a bitmap fill, for the
    // commands that work on a picture.
    AddRectangle(doc, frame, "Picture",
                 new CShapeBitmap((fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/picture-fill.png").string()));
    const fs::path saved = folder / (std::string(name) + ".zev");
    std::ostringstream text;
    std::vector<std::string> problems;
    // Writes into memory first and collects what could not be written as intended. Each entry then
    // becomes a failure of its own, so one run names them all.
    EXPECT_EQ(doc.WriteDocumentText(text, &problems), 1);
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
    // Again a temporary stream, closed within the statement, so the text is complete on disk
    // before the program is started on it.
    std::ofstream(saved, std::ios::binary) << text.str();
    // Must happen before the function returns: doc is a local, and the host would otherwise point
    // to a destroyed document.
    SetDocumentHost(previous);
    return saved;
}

// Runs in two stages. The program is started once per document with all the ids that belong to it,
// and its answers are gathered by id; only then is each census row compared with them. One dialog
// that fails to open therefore does not hide the results of the others.
TEST(DialogCensus, EveryNamedTemplateOpensWithItsOwnClass)
{
    const fs::path folder = fs::temp_directory_path() / "pellwick-dialog-census";
    // The folder has a fixed name, so whatever an earlier run left, settings included, is removed
    // first. A folder that does not exist is no error for remove_all.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Both written documents are finished while this map is being built, before the first run of
    // the program.
    const std::map<On, fs::path> documents = {
        {On::Movie, WriteDocument(folder, "census", 8)},
        {On::As3, WriteDocument(folder, "census-as3", 9)},
        {On::Library, fs::path(PELLWICK_SOURCE_DIR) / "tests/data/window/library.zev"},
    };
    // These stand outside the loop because the answers of all three runs are merged into them:
    // found holds the class for an id that opened, problems the reason for one that did not.
    std::map<int, std::string> found;
    std::map<int, std::string> problems;
    for (const auto& [on, document] : documents) {
        // One run takes the fixed arguments followed by an argument for each matching row, for
        // example "91" and "102=Rect" for the Movie document.
        std::vector<std::string> args = {"dialog", "--class", "--doc", document.string()};
        for (const Entry& entry : Census())
            if (entry.on == on && !entry.absent)
                args.push_back(std::to_string(entry.id) + (entry.select ? std::string("=") + entry.select : ""));
        // Both XDG folders lie inside the test's own folder, so the settings and data of the user
        // running the tests stay out of it. They are not created here: the first run starts
        // without them, and the later runs share what it leaves there.
        const ProgramRun run = RunProgram(
            PELLWICK_PROGRAM, args,
            {{"XDG_CONFIG_HOME", (folder / "config").string()}, {"XDG_DATA_HOME", (folder / "data").string()}});
        // A code from 1 to 127 passes, since dialogs that fail are reported by id further down.
        // From 128 on the test ends here, before any row is compared, and shows the program's
        // error output.
        ASSERT_LT(run.exitCode, 128) << run.err;
        EXPECT_FALSE(run.out.empty()) << run.err;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            // The answers come one JSON value to a line. With the last argument false a line that
            // is no JSON gives a discarded value instead of an exception, so other output between
            // the answers is skipped.
            const auto json = nlohmann::json::parse(line, nullptr, false);
            // The order matters: contains() is false for anything but an object, and only after it
            // may the constant value be indexed, as operator[] on a constant object requires the
            // key to exist.
            if (json.is_discarded() || !json.contains("id") || !json["id"].is_number())
                continue;
            const int id = json["id"];
            // A line with a class means the dialog opened: {"id": 91, "class": "CSaveOptions"}
            // sets found[91]. Without one the id goes to problems, with an empty text if no
            // "problem" is given. The class must be a string, as the conversion throws otherwise.
            if (json.contains("class"))
                found[id] = json["class"];
            else
                problems[id] = json.value("problem", "");
        }
    }
    // These counts feed only the summary line; whether the test passes is decided by the
    // expectations in the loop.
    int known = 0, own = 0, right = 0, absent = 0;
    for (const Entry& entry : Census()) {
        // Adds the id to the message of each failure raised in this round of the loop.
        SCOPED_TRACE(entry.id);
        if (entry.absent) {
            ++absent;
            continue;
        }
        const auto at = found.find(entry.id);
        if (at == found.end()) {
            // Indexing the map adds an empty text for an id that is not in it, so a dialog the
            // program gave no answer for is reported with nothing after the colon.
            ADD_FAILURE() << "dialog " << entry.id << " does not open: " << problems[entry.id];
            continue;
        }
        ++known;
        // Checked apart from the documented class, so that a dialog nobody wrote a class for reads
        // differently from one run by the wrong class. As no row expects "CDialog", such a dialog
        // fails both checks.
        EXPECT_NE(at->second, "CDialog") << "dialog " << entry.id << " runs the bare dialog class";
        // The comparison adds 1 or 0. A dialog with its documented class raises known, own and
        // right, one with some other class known and own, and a bare CDialog only known.
        own += at->second != "CDialog";
        EXPECT_EQ(at->second, entry.className) << "dialog " << entry.id;
        right += at->second == entry.className;
    }
    // Reached even when rows have failed, since those failures do not end the test. Templates less
    // those open and those not built gives the number that did not open.
    std::printf("census: %zu templates, %d open, %d with a class of their own, %d with their documented class, "
                "%d not built\n",
                Census().size(), known, own, right, absent);
}

}  // namespace dialog_census
