/*
 * Parses short ActionScript 3 frame scripts and checks what the parser leaves behind. Each test
 * builds one As3Parse, whose constructor fills the class table and parses at once, so the results
 * are ready to read. They lie in two places: the symbol holder keeps variables and timeline slots,
 * and the compiler's statements keep the declarations with their conversion flags. The recorder
 * catches the messages, and most tests first make sure that it is empty.
 */
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"
#include "script/abc/AbcTraits.h"

namespace {

struct As3Parse {
    SimpleScriptDocument document;
    CSymbolHolder holder;
    CActionScriptCompiler compiler;
    platform::ScopedMessageRecorder recorder;

    explicit As3Parse(const std::string& text, int version = 10) : document(version), compiler(&document) {
        // This must come before Parse, which looks up base classes when it compares a constructed
        // class with the declared type. It makes MovieClip a kind of Sprite.
        document.baseClasses = {{"MovieClip", "Sprite"}};
        compiler.Parse(text, false, nullptr, &holder);
    }
    const CFunctionVariable* Variable(const std::string& name) {
        return holder.FindVariable(name, nullptr);
    }
};

TEST(As3Records, DeclarationsRecordTypesSlotsAndConstants) {
    As3Parse parse("var score:int; var x:flash.display.Sprite; var v:Vector.<int>;\n"
                   "const N = 3; const S = \"a\"; function f() { var local:int; }");
    ASSERT_TRUE(parse.recorder.shown.empty()) << parse.recorder.LastText();
    const CFunctionVariable* x = parse.Variable("x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->m_TypeName, "Sprite");
    const CFunctionVariable* n = parse.Variable("N");
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->m_bConst);
    // A constant with a literal value keeps that value with its record: N has kind 3 and the
    // integer 3, while the string S has kind 1.
    EXPECT_EQ(n->m_nConstKind, 3);
    EXPECT_EQ(n->m_nConstInt, 3);
    EXPECT_EQ(parse.Variable("S")->m_nConstKind, 1);

    auto* statement = parse.compiler.GetStatement(2);
    Cvar_declaration* vector = statement->GetDeclarationAt(0);
    EXPECT_EQ(vector->type, "Vector");
    // Vector gets its package without an import, and the element type goes into a separate list. A
    // dotted type such as flash.display.Sprite is split into package and short name.
    EXPECT_EQ(vector->typePackage, "__AS3__.vec");
    EXPECT_EQ(vector->typeArgs, std::vector<std::string>{"int"});
    EXPECT_EQ(parse.compiler.GetStatement(1)->GetDeclarationAt(0)->typePackage, "flash.display");

    // Top-level variables become slots of the timeline; locals do not.
    std::vector<std::string> slots;
    for (const auto& slot : parse.holder.m_Slots) slots.push_back(slot->m_Name.m_strName + ":" + slot->m_Type.m_strName);
    EXPECT_EQ(slots, (std::vector<std::string>{"score:int", "x:Sprite", "v:Vector", "N:*", "S:*"}));
}

TEST(As3Records, ConversionFlagsOfInitialisers) {
    As3Parse parse("var i:int = 5; var u:uint = -1; var x = 5;");
    ASSERT_TRUE(parse.recorder.shown.empty()) << parse.recorder.LastText();
    Cvar_declaration* i = parse.compiler.GetStatement(0)->GetDeclarationAt(0);
    Cvar_declaration* u = parse.compiler.GetStatement(1)->GetDeclarationAt(0);
    Cvar_declaration* x = parse.compiler.GetStatement(2)->GetDeclarationAt(0);
    // The sum is zero only if none of the three flags is set: 5 already fits an int. The value -1
    // does not fit a uint and needs a conversion, and an untyped variable needs a coercion.
    EXPECT_EQ(i->convertToInt + i->convertToUint + i->coerce, 0);
    EXPECT_EQ(u->convertToUint, 1);
    EXPECT_EQ(x->coerce, 1);
}

TEST(As3Records, ConstructionMustFitTheDeclaredType) {
    const std::string mismatch =
        "Line 1: var m:Sprite; m = new Date();\r\n\r\n"
        "Type mismatch between variable declaration and constructor or constructor class is unknown.";
    EXPECT_EQ(As3Parse("var m:Sprite; m = new Date();").recorder.LastText(), mismatch);
    // A MovieClip fits a Sprite variable through the base class table, where Date has no such
    // link. The same Date assignment inside a try block is not reported.
    EXPECT_TRUE(As3Parse("var s:Sprite = new MovieClip();").recorder.shown.empty());
    // Every class is an Object, built-in ones the class table does not list included.
    EXPECT_TRUE(As3Parse("var o:Object = new Array(); var d:Object = new Date();").recorder.shown.empty())
        << As3Parse("var o:Object = new Array(); var d:Object = new Date();").recorder.LastText();
    EXPECT_TRUE(As3Parse("var m:Sprite; try { m = new Date(); } catch (e) { }").recorder.shown.empty());
    EXPECT_EQ(As3Parse("var i; var i;").recorder.LastText(),
              "Line 1: var i; var i;\r\n\r\nvariable previously declared using Var, possibly in a prior frame");
}

TEST(As3Records, AssignmentIntroducesUntypedVariable) {
    As3Parse parse("n = 5;\nm = <a/>;");
    const CFunctionVariable* n = parse.Variable("n");
    ASSERT_NE(n, nullptr);
    // A variable known just from an assignment is recorded without a type or storage of its own,
    // but it can still be found by name, with the line of its first use.
    EXPECT_FALSE(n->m_bTyped);
    EXPECT_FALSE(n->m_bHasStorage);
    EXPECT_TRUE(n->m_bCoercion);
    EXPECT_EQ(n->m_nLine, 1);
    ASSERT_NE(parse.Variable("m"), nullptr);
    EXPECT_TRUE(parse.Variable("m")->m_bXmlInitialiser);
}

}  // namespace
