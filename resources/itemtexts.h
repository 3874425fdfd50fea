// The two-text entry dialogs of the menu and tree components.
#pragma once
#define IDD_MENU_ITEM_TEXT 4763
#define IDD_TREE_ELEMENT_TEXT 4771
#define IDC_ITEM_LABEL 30004
#define IDC_ITEM_SECOND 30102
