// The parameter dialogs of the "Javascript:" link, the jQuery Mobile page
// link and the text area loader.
#pragma once
#define IDD_JAVASCRIPT_CODE 436
#define IDD_JQUERY_GO_TO_PAGE 4832
#define IDD_LOAD_TEXT_AREA 4818
#define IDC_JQUERY_PAGES 30177
#define IDS_LOAD_TEXT_AREA_HELP 21188
