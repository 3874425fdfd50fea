/*
 * Shows a token in the syntax-tree display as an item named after its value type, with the token's
 * text as a child item beneath it.
 */
#include "script/compiler/TokenValue.h"

#include "script/tree/TreeView.h"

const char* ValueTypeName(int valueType) {
    switch (valueType) {
    case VT_UNDEFINED: return "undefined";
    case VT_NULL: return "null";
    case VT_BOOLEAN: return "boolean";
    case VT_INTEGER: return "integer";
    case VT_STRING: return "string";
    case VT_FLOAT: return "float";
    case VT_ARRAY: return "array";
    case VT_OBJECT: return "object";
    case VT_CHAR: return "char";
    case VT_BUILTIN: return "builtin";
    case VT_NAN: return "NaN";
    case VT_INFINITY: return "Infinity";
    // VT_XML has no case above, so its item gets this empty label too.
    default: return "";
    }
}

void CTokenText::InsertIntoTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(ValueTypeName(m_ValueType), parent);
    tree.InsertItem(m_Text, item);
    tree.Expand(item);
}
