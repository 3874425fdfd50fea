// The text and font dialogs of the text tools: the rich "Text and Font"
// dialog with its text page, and the plain dialogs of component labels,
// list and caption fonts and font-library entries.
#pragma once
#define IDD_ADD_TEXT 208
#define IDD_DYNAMIC_TEXT_TYPE 4296
#define IDD_REG_TEXT_PAGE 4581
#define IDD_LABEL_TEXT 4534
#define IDD_LIST_BOX_TEXT 4535
#define IDD_SLIDE_SHOW_TEXT 4683
#define IDD_RICH_TEXT_COMPONENT 4735
#define IDD_ADD_FONT 4755
#define IDC_TEXT_FACE 1071
#define IDC_TEXT_STYLE 1072
#define IDC_TEXT_SIZE 1073
#define IDC_TEXT_EDIT 1076
#define IDC_TEXT_PAGES 1079
#define IDC_TEXT_SPACING 1119
#define IDC_TEXT_SCRIPT 1637
#define IDC_TEXT_HELP 1674
#define IDC_TEXT_UNIT 1755
#define IDC_TEXT_BOLD 1773
#define IDC_TEXT_ITALIC 1774
#define IDC_TEXT_UNIT_LABEL 1777
#define IDC_TEXT_SCRIPT_LABEL 30142
#define IDC_TEXT_SPACING_LABEL 30143
#define IDS_ADD_TEXT_HELP 912
#define IDS_DYNAMIC_TEXT_HELP 913
#define IDS_SAMPLE_ITEM 2861
