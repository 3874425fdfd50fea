// var and const statements, the declarators of for headers, and the
// ActionScript 3 records they make.
#include "platform/Numbers.h"
#include "script/compiler/ClassHolder.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"
#include "script/tree/Statements.h"
#include "resource.h"

namespace {

bool IsPrimitiveType(const std::string& type) {
    return type == "int" || type == "uint" || type == "Number" || type == "String" || type == "Object" ||
           type == "Array";
}

}  // namespace

std::unique_ptr<Cstmt> CJSCompiler::ParseVariableStatement(CStreamString& stream) {
    int keyword = PeekToken(stream);
    if (keyword != tok::Var && keyword != tok::Const) return nullptr;
    CTokenValue token;
    int line;
    NextToken(stream, token, line);
    const bool as3 = stream.IsAS3Target();
    auto list = std::make_unique<Cvar_list>();
    std::string attributes;
    // No fixed declarator count: every declarator of the statement is read.
    for (;;) {
        {
            FlagScope names(stream.m_Names, 1);
            if (!IsNameToken(PeekToken(stream), as3)) {
                stream.m_Names = 0;
                ExpectSemicolon(stream);
                break;
            }
        }
        if (list->GetCount() == 0) {
            attributes = TrimBlanks(stream.m_PendingAttributes);
            bool hadAccessWord = stream.m_AccessWord != 0;
            stream.m_PendingAttributes.clear();
            stream.m_AccessWord = 0;
            if ((hadAccessWord || !attributes.empty()) && !(m_ClassFileMode && as3)) {
                ReportError(IDS_NO_ACCESS_MODIFIER);
                attributes.clear();
            }
            if (m_ClassFileMode && keyword == tok::Const) attributes += " const";
        }
        if (!ReadDeclarator(stream, *list, false, keyword == tok::Const, attributes)) return nullptr;
        if (PeekToken(stream) != ',') {
            ExpectSemicolon(stream);
            break;
        }
        NextToken(stream);
        if (!IsNameToken(PeekToken(stream), as3)) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
    }
    if (m_Error) return nullptr;
    if (list->GetCount() == 0) return ReportError(IDS_EXPECT_VARIABLES), nullptr;
    return std::make_unique<Cstmt_variable>(line, std::move(list));
}

bool CJSCompiler::ReadDeclarator(CStreamString& stream, Cvar_list& list, bool inForHead, bool isConst,
                                 const std::string& attributes) {
    const bool as3 = stream.IsAS3Target();
    int token = PeekToken(stream);
    if (!IsNameToken(token, as3)) return false;
    CTokenValue nameToken;
    int line;
    NextToken(stream, nameToken, line);
    std::string name = nameToken.m_Text;
    if (token != tok::Identifier) GetTokenName(token, name);

    std::string type, explicitPackage, typePackage;
    std::vector<std::string> typeArgs, typeArgPackages;
    if (PeekToken(stream) == ':') {
        NextToken(stream);
        int t = PeekToken(stream);
        if (t == tok::Identifier || t == tok::Void || t == '*') {
            CTokenValue value;
            int typeLine;
            NextToken(stream, value, typeLine);
            type = t == tok::Void ? "void" : t == '*' ? "*" : value.m_Text;
            if (m_JavaScriptMode) return ReportError(IDS_JS_NO_VARIABLE_TYPES), false;
            if (!as3) return ReportError(IDS_AS1_NO_TYPE_ASSIGNMENT), false;
            std::vector<std::string> parts{type};
            while (!inForHead && PeekToken(stream) == '.') {
                NextToken(stream);
                if (PeekToken(stream) == '<' && m_Document && m_Document->IsSwfVersion10OrLater()) {
                    NextToken(stream);
                    if (!ParseTypeArguments(stream, typeArgs, typeArgPackages)) return ReportError(IDS_EXPECT_TYPENAME_TYPES), false;
                    typePackage = "__AS3__.vec";
                    break;
                }
                // Before player 10 there are no vectors: the "<" would
                // otherwise start an XML literal that runs to the end.
                if (PeekToken(stream) == '<')
                    return ReportMessage("Vector types need Flash Player 10 or later"), false;
                if (PeekToken(stream) != tok::Identifier) break;
                NextToken(stream, value, typeLine);
                parts.push_back(value.m_Text);
            }
            type = parts.back();
            for (size_t i = 0; i + 1 < parts.size(); ++i)
                explicitPackage += (i ? "." : "") + parts[i];
        }
    }
    std::unique_ptr<Cexpr> initializer;
    if (PeekToken(stream) == '=') {
        NextToken(stream);
        initializer = ParseAssignmentExpression(stream);
        if (!initializer) return ReportError(inForHead ? 2190 : 2196), false;
    }
    if (as3) {
        if (!typeArgs.empty() || !explicitPackage.empty()) {
            if (typePackage.empty()) typePackage = explicitPackage;
        }
        bool failed = false;
        if (inForHead) {
            CSymbolHolder* holder = stream.GetClassHolder();
            if (!type.empty() && !IsPrimitiveType(type)) LookUpClassPackage(stream, type, typePackage);
            if (holder) {
                CFunctionVariable* existing = holder->FindVariable(name, holder->m_pCurrentFunction);
                if (existing && existing->m_bHasStorage && !existing->m_bParameter && !m_JavaScriptMode) return ReportError(IDS_VARIABLE_DECLARED_BEFORE), false;
                if (!existing) {
                    CFunctionVariable record;
                    record.m_Name = name;
                    record.m_pOwnerFunction = holder->m_pCurrentFunction;
                    record.m_TypeName = type;
                    record.m_DeclaredTypeText = type;
                    record.m_bTyped = true;
                    record.m_bHasStorage = true;
                    record.m_bCoercion = !type.empty() && !IsPrimitiveType(type) && type != "Sprite";
                    record.m_nLine = m_CurrentLine;
                    std::string package;
                    if (LookUpClassPackage(stream, type, package)) record.m_TypePackage = package;
                    holder->AddFunctionVariable(std::move(record));
                }
            }
        } else {
            RecordDeclarator(stream, name, type, explicitPackage, initializer.get(), isConst, attributes, typeArgs,
                             typeArgPackages, typePackage, failed);
            if (failed) return false;
        }
    }
    auto declaration = std::make_unique<Cvar_declaration>(line, name, type, nullptr);
    declaration->attributes = attributes;
    declaration->typePackage = typePackage;
    declaration->typeArgs = typeArgs;
    declaration->typeArgPackages = typeArgPackages;
    if (as3 && initializer) {
        std::string staticType;
        initializer->GetStaticType(staticType);
        if (type.empty())
            declaration->coerce = 1;
        else if (staticType != type)
            (type == "uint" ? declaration->convertToUint : type == "int" ? declaration->convertToInt : declaration->coerce) = 1;
    }
    declaration->initializer = std::move(initializer);
    list.Add(std::move(declaration));
    return true;
}

void CJSCompiler::RecordDeclarator(CStreamString& stream, const std::string& name, const std::string& type,
                                   const std::string& explicitPackage, Cexpr* initializer, bool isConst,
                                   const std::string& attributes, const std::vector<std::string>& typeArgs,
                                   const std::vector<std::string>& typeArgPackages, std::string& typePackage,
                                   bool& failed) {
    CSymbolHolder* holder = stream.GetClassHolder();
    if (!type.empty() && !IsPrimitiveType(type) && typeArgs.empty()) {
        if (!explicitPackage.empty())
            ImportClass(stream, type, explicitPackage);
        else
            LookUpClassPackage(stream, type, typePackage);
    }
    if (!holder) return;  // nothing to record into

    CFunctionVariable* existing = holder->FindVariable(name, holder->m_pCurrentFunction);
    if (existing && existing->m_bHasStorage && !existing->m_bParameter && !m_JavaScriptMode) {
        ReportError(IDS_VARIABLE_DECLARED_BEFORE);
        failed = true;
        return;
    }
    CWithVariable* existingWith = nullptr;
    if (m_InWith && holder->m_pCurrentWith) {
        existingWith = holder->FindWithVariable(name, holder->m_pCurrentWith);
        if (existingWith && existingWith->m_bHasStorage && !m_JavaScriptMode) {
            ReportError(IDS_VARIABLE_DECLARED_BEFORE);
            failed = true;
            return;
        }
    }

    std::string recordType = type;
    bool typed = false, coercion = true, xml = false;
    std::string package;
    const bool typedText = !type.empty() && type != "*";
    if (!initializer) {
        typed = true;
        if (typedText) coercion = false;
        LookUpImportedClass(stream, type, package);
    } else if (initializer->IsNull()) {
        if (typedText) coercion = false;
        LookUpImportedClass(stream, type, package);
    } else if (initializer->IsIdentifier() && [&] {
                   std::string valueName;
                   initializer->GetSourceText(valueName);
                   return LookUpImportedClass(stream, valueName, package);
               }()) {
        typed = true;
        if (type == "Class") {
            recordType = "Class";
            initializer->SetPackage(std::string());
        } else {
            initializer->GetSourceText(recordType);
            initializer->SetPackage(package);
        }
    } else if (initializer->IsNew()) {
        typed = true;
        std::string staticType;
        initializer->GetStaticType(staticType);
        if (staticType == "XML" || staticType == "XMLList") xml = true;
        if (staticType == type && staticType != "*") coercion = false;
        if (staticType == "XML" && static_cast<Cexpr_new*>(initializer)->package.empty()) coercion = true;
        if (staticType != type && typedText) {
            CFunctionVariable* named = holder->FindVariableInScopes(staticType, holder->m_pCurrentFunction);
            bool fits = (named && (named->m_TypeName == type || named->m_TypeName == "Class")) || m_InTry ||
                        type == "Object" || initializer->IsNewObjectArray() ||
                        (m_Document && m_Document->IsClassDerivedFrom(staticType, type));
            if (!fits && !DeferTypeCheck(staticType, type)) {
                ReportError(IDS_CONSTRUCTOR_TYPE_MISMATCH);
                failed = true;
                return;
            }
        }
    } else if (initializer->IsXml()) {
        xml = true;
        typed = true;
    } else if (initializer->IsUserDefinedCall()) {
        Cexpr* callee = initializer->GetCallee();
        Cexpr* object = callee ? callee->GetObjectPart() : nullptr;
        if (object && object->IsIdentifier()) {
            std::string objectName;
            object->GetSourceText(objectName);
            CFunctionVariable* variable = holder->FindVariableInScopes(objectName, holder->m_pCurrentFunction);
            if (variable && variable->m_TypeName == "Array" && type == "Object") typed = true;
        } else if (object && object->IsObjectProperty() && type.empty()) {
            typed = true;
        }
    }

    if (m_InWith && holder->m_pCurrentWith) {
        if (!existingWith) {
            CWithVariable record;
            record.m_Name = name;
            record.m_pWithScope = holder->m_pCurrentWith;
            record.m_TypeName = recordType;
            record.m_bTyped = typed;
            record.m_bHasStorage = true;
            record.m_bCoercion = coercion;
            record.m_Attributes = attributes;
            holder->AddWithVariable(std::move(record));
        } else if (!existingWith->m_bTyped && typed) {
            existingWith->m_bTyped = true;
            existingWith->m_TypeName = recordType;
            existingWith->m_Attributes = attributes;
        }
    } else if (existing && !existing->m_bTyped && typed) {
        existing->m_bTyped = true;
        existing->m_TypeName = recordType;
        existing->m_Attributes = attributes;
        std::string resolved;
        if (LookUpClassPackage(stream, recordType, resolved)) existing->m_TypePackage = resolved;
    } else if (!existing) {
        CFunctionVariable record;
        record.m_Name = name;
        record.m_pOwnerFunction = holder->m_pCurrentFunction;
        record.m_TypeName = recordType;
        record.m_bTyped = typed;
        record.m_bDynamic = !typed;
        record.m_bHasStorage = true;
        record.m_bLocal = holder->m_pCurrentFunction != nullptr;
        record.m_bCoercion = coercion;
        record.m_bXmlInitialiser = xml || type == "XML" || type == "XMLList";
        record.m_DeclaredTypeText = type;
        record.m_bHasInitialiser = initializer != nullptr;
        record.m_TypeArgumentNames = typeArgs;
        record.m_TypeArgumentPackages = typeArgPackages;
        record.m_bHasTypeArguments = !typeArgs.empty();
        std::string resolved;
        if (LookUpClassPackage(stream, recordType, resolved)) record.m_TypePackage = resolved;
        else if (!typePackage.empty()) record.m_TypePackage = typePackage;
        record.m_Attributes = attributes;
        record.m_nLine = m_CurrentLine;
        record.m_bFunctionInitialiser = initializer && initializer->IsLiteralFunction();
        if (isConst) {
            record.m_bConst = true;
            if (initializer) {
                std::string text;
                initializer->GetSourceText(text);
                if (initializer->IsInteger()) {
                    record.m_nConstKind = 3;
                    record.m_nConstInt = platform::ParseIntC(text);
                } else if (initializer->IsNaN()) {
                    record.m_nConstKind = 6;
                    record.m_bConstNaN = true;
                } else if (initializer->IsInfinity()) {
                    record.m_nConstKind = 6;
                    record.m_bConstInfinity = true;
                } else if (initializer->IsFloat()) {
                    record.m_nConstKind = 6;
                    record.m_dConst = platform::ParseDoubleC(text);
                } else if (initializer->IsString()) {
                    record.m_nConstKind = 1;
                    record.m_strConst = text;
                }
            }
        }
        holder->AddFunctionVariable(std::move(record));
    }

    if (!holder->m_bPackageClass && !holder->m_pCurrentFunction && !holder->m_pCurrentWith && !holder->FindSlot(name)) {
        holder->AddSlot(name, type, typePackage, typeArgs, typeArgPackages);
    }
}
