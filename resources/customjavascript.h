// The custom JavaScript of a jQuery Mobile document's action.
#pragma once
#define IDD_CUSTOM_JAVASCRIPT 4846
#define IDC_CJS_TEXT 1356
#define IDC_CJS_HIDDEN_DEFAULT 1341
