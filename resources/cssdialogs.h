// The CSS animation list of an object, the browser-support note before it,
// and the letter-by-letter text effect with its three pages.
#pragma once
#define IDD_CSS_EFFECTS 4819
#define IDD_CSS3_BROWSERS 4821
#define IDD_TEXTILLATE 4850
#define IDD_TEXTILLATE_OPTIONS 28642
#define IDD_TEXTILLATE_IN 28643
#define IDD_TEXTILLATE_OUT 28644
#define IDC_CSS_DEFAULT 1182
#define IDC_CSS_HELP 1674
#define IDC_CSS_GRID 1645
#define IDC_CSS_BROWSER 1024
#define IDC_CSS_REPLAY 1596
#define IDC_CSS_PREVIEW_ALL 1748
#define IDC_CSS_LIST 1235
#define IDC_CSS_DELETE 1236
#define IDC_CSS_ADD 1237
#define IDC_CSS_UP 1238
#define IDC_CSS_DOWN 1239
#define IDC_CSS_PREVIEW 30174
#define IDC_CSS3_DONT_SHOW 30173
#define IDC_CSS3_LINK 1865
#define IDC_TX_PAGES 30310
#define IDC_TX_PLACEHOLDER 1079
#define IDC_TX_NAME 30187
#define IDC_TX_ADD 1237
#define IDC_TX_DELETE 1236
#define IDC_TX_GRID 1645
#define IDC_TX_DEFAULT 1182
#define IDC_TX_PREVIEW 30174
#define IDC_TX_HELP 1674
#define IDS_CSS_EFFECTS_HELP 188
#define IDS_TEXTILLATE_HELP 6283
