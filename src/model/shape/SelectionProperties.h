// The one set of values the property panel shows for everything selected in
// a key frame. The owner offers every record of the frame, in list order,
// to ShapeByFrame::AddToSelectionProperties and then reads the members.
// Every member starts at the value a merge expects before the first record:
// kind flags 1, any-of flags 0, unset tri-states and choices -1, counts and
// kept colours 0, texts "-1".
#pragma once

#include <cstdint>
#include <string>

class CSelectionProperties {
public:
    // Stays 1 while every merged record is of the kind. A kind's own flag
    // is merged through its row of the kind table (`allOfKind`).
    int m_bAllDrawnShapes = 1;
    int m_bAllTextShapes = 1;
    int m_bAllTextFields = 1;
    int m_bAllClips = 1;
    int m_bAllSwf = 1;
    int m_bAllFlv = 1;
    int m_bAllGif = 1;
    int m_bAllImported3D = 1;
    int m_bAllScrollBars = 1;
    int m_bAllPushButtons = 1;
    int m_bAllCheckBoxes = 1;
    int m_bAllListBoxes = 1;
    int m_bAllComboBoxes = 1;
    int m_bAllReservedKind = 1;
    int m_bAllSliders = 1;
    int m_bAllScrollPanes = 1;
    int m_bAllSlideShows = 1;
    int m_bAllMediaPlayers = 1;
    int m_bAllColorPickers = 1;
    int m_bAllDateChoosers = 1;
    int m_bAllKnobs = 1;
    int m_bAllRichTextEditors = 1;
    int m_bAllSpectrumAnalyzers = 1;
    int m_bAllMenus = 1;
    int m_bAllTrees = 1;
    int m_bAllWindows = 1;
    int m_bAllDivs = 1;
    int m_bAllJQuery = 1;
    int m_bAllJQueryButtons = 1;
    int m_bAllJQueryTexts = 1;
    int m_bAllJQueryToolbars = 1;
    int m_bAllJQueryListViews = 1;
    int m_bAllJQueryNavbars = 1;
    int m_bAllJQueryTextInputs = 1;
    int m_bAllJQueryCheckBoxes = 1;
    int m_bAllJQueryRadioBoxes = 1;
    int m_bAllJQueryContainers = 1;
    int m_bAllGroups = 1;
    int m_bAllButtons = 1;
    // Set when any merged record is of the kind.
    int m_bAnyBones = 0;
    int m_bAnyGlyph = 0;
    int m_bAnyUnmaskedNonButton = 0;
    int m_bAnyUnmaskedNonMask = 0;
    // Drawn shapes and symbols: tri-states (-1 none yet, 0 no, 1 yes,
    // 2 mixed) and choices (one past the last means mixed).
    int m_nFilled = -1;
    int m_nClosed = -1;
    int m_nThickness = -1;
    int m_nButton = -1;
    int m_nButtonStates = -1;
    int m_nSkeleton = -1;
    int m_nSymbol = -1;
    int m_nHitArea = -1;
    int m_nBodyTransparency = 0;
    int m_nBorderTransparency = 0;
    int m_nCount = 0;
    // Texts, text fields and components.
    int m_nMultiline = -1;
    int m_nLineSpacing = -1;
    int m_nAlignment = -1;
    int m_nNmFlag = -1;
    int m_nMask = -1;
    int m_nReadOnly = -1;
    int m_nSelectable = -1;
    int m_nBorder = -1;
    int m_nWordWrap = -1;
    int m_nMultilineField = -1;
    int m_nScrollBar = -1;
    int m_nPassword = -1;
    int m_nHtml = -1;
    int m_nStyleGradient = -1;
    int m_nStyleLiquid = -1;
    int m_nStyleShaded = -1;
    int m_nComponentVersion = -1;
    int m_nScrollPaneMp = -1;
    int m_nAutoHide = -1;
    int m_nMultipleSelection = -1;
    int m_nSliderVertical = -1;
    int m_nSymbolFlag = -1;
    int m_nSlideShowNa = -1;
    int m_nComponentBo = -1;
    int m_nComponentDs = -1;
    int m_nLoopOrValue = -1;
    int m_nSlideShowSs = -1;
    int m_nMediaSb = -1;
    int m_nMediaSm = -1;
    int m_nSpectrumAgl = -1;
    int m_nSpectrumSba = -1;
    int m_nUf = -1;
    int m_nSwfEm = -1;

    std::string m_sRotationX = "-1";
    std::string m_sRotationY = "-1";
    std::string m_sCameraX = "-1";
    std::string m_sCameraY = "-1";
    std::string m_sCameraZ = "-1";
    std::string m_sMaskDepth = "-1";
    std::string m_sScale3D = "-1";
    std::string m_sImported3DString1 = "-1";
    std::string m_sImported3DString2 = "-1";
    std::string m_sComponentSpecs = "-1";
    std::string m_sSliderSpecs = "-1";
    std::string m_sComponentFont = "-1";
    std::string m_sTextFieldEf = "-1";
    std::string m_sTextFieldLe = "-1";
    std::string m_sOutline = "-1";
    std::string m_sFill = "-1";
    std::string m_sBorderColor = "-1";
    std::string m_sText = "-1";
    std::string m_sWidgetIcon = "-1";
    std::string m_sSounds = "-1";
    std::string m_sDropShadow = "-1";
    std::string m_sTransitions = "-1";
    std::string m_sSpinRotate = "-1";
    std::string m_sMotionScript = "-1";
    std::string m_s3dEffects = "-1";
    std::string m_sFilters8 = "-1";
    std::string m_sFilters10 = "-1";
    std::string m_sBlendMode = "-1";
    std::string m_sSource = "-1";
    std::string m_sLibraryClip = "-1";
    std::string m_sReserved1 = "-1";
    std::string m_sTransparency = "-1";
    std::string m_sName = "-1";
    std::string m_sFieldSpecs = "-1";
    std::string m_sScript = "-1";
    std::string m_sClipParameters = "-1";
    // The raw 0x00BBGGRR colour of the first record behind each colour text.
    uint32_t m_nFirstFillColor = 0;
    uint32_t m_nFirstBorderColor = 0;
    uint32_t m_nFirstArrowColor = 0;
    uint32_t m_nFirstBackgroundColor = 0;
    uint32_t m_nFirstBorderKeyColor = 0;
    uint32_t m_nFirstCheckColor = 0;
    uint32_t m_nFirstFaceColor = 0;
    uint32_t m_nReserved2 = 0;
    uint32_t m_nFirstScrollBarColor = 0;
    uint32_t m_nFirstScrollTrackColor = 0;
    uint32_t m_nFirstSelectionColor = 0;
    uint32_t m_nFirstTextColor = 0;
    uint32_t m_nFirstTextSelectedColor = 0;
    uint32_t m_nFirstTbgColor = 0;
    uint32_t m_nFirstCl1Color = 0;
    uint32_t m_nFirstCl2Color = 0;

    std::string m_sArrowColor = "-1";
    std::string m_sBackgroundColor = "-1";
    std::string m_sBorderKeyColor = "-1";
    std::string m_sCheckColor = "-1";
    std::string m_sFaceColor = "-1";
    std::string m_sReserved3 = "-1";
    std::string m_sScrollBarColor = "-1";
    std::string m_sScrollTrackColor = "-1";
    std::string m_sSelectionColor = "-1";
    std::string m_sTextColor = "-1";
    std::string m_sCl1Color = "-1";
    std::string m_sCl2Color = "-1";
    std::string m_sTextSelectedColor = "-1";
    std::string m_sTbgColor = "-1";
    std::string m_sWidgetLabel = "-1";
    std::string m_sVariableName = "-1";
    std::string m_sSymbolPuNu = "-1";
    std::string m_sEasing = "-1";
    std::string m_sMotionPath = "-1";
    std::string m_sPosition = "-1";
    std::string m_sMediaSd = "-1";
    std::string m_sMediaFt = "-1";
    std::string m_sMediaAv = "-1";
    std::string m_sColorSpecs = "-1";
    std::string m_sSkin = "-1";
    std::string m_sImported3DString3 = "-1";
    std::string m_sCameraLp = "-1";
};
