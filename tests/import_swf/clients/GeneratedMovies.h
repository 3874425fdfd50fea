// Movies written tag by tag for the round-trip tests: the actions our
// compiler never writes (the first players' operators and functions, the
// second kind of function, casts and class extension), every clip and
// button event, and every tag the import reads. Each traces what it did,
// so that a player can tell the original from the movie made again.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "SwfBuilder.h"
#include "render/image/Image.h"

namespace generated {

using swfbuild::Append;
using swfbuild::Bytes;
using swfbuild::Tag;
using swfbuild::U16;
using swfbuild::U32;

// An action list written record by record.
class Actions {
public:
    Actions& Str(const std::string& s) { return Push(0, Text(s)); }
    Actions& Int(int v) { return Push(7, Words({static_cast<uint32_t>(v)})); }
    Actions& Num(double d)
    {
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        return Push(6, Words({static_cast<uint32_t>(bits >> 32), static_cast<uint32_t>(bits)}));
    }
    Actions& Float(float f)
    {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        return Push(1, Words({bits}));
    }
    Actions& Null() { return Push(2, {}); }
    Actions& Undefined() { return Push(3, {}); }
    Actions& Bool(bool v) { return Push(5, {static_cast<uint8_t>(v)}); }
    Actions& Reg(int r) { return Push(4, {static_cast<uint8_t>(r)}); }
    Actions& Const(int index)
    {
        if (index < 256)
            return Push(8, {static_cast<uint8_t>(index)});
        Bytes b;
        U16(b, index);
        return Push(9, b);
    }
    Actions& Op(int code)
    {
        bytes.push_back(static_cast<uint8_t>(code));
        return *this;
    }
    Actions& Rec(int code, const Bytes& payload)
    {
        bytes.push_back(static_cast<uint8_t>(code));
        U16(bytes, static_cast<int>(payload.size()));
        Append(bytes, payload);
        return *this;
    }
    Actions& Then(const Actions& more)
    {
        Append(bytes, more.bytes);
        return *this;
    }
    Actions& Trace() { return Op(0x26); }
    Actions& Var(const std::string& name) { return Str(name).Op(0x1C); }
    Actions& Say(const std::string& text) { return Str(text).Trace(); }
    // Runs `body` when the value on the stack is true, as compilers write it.
    Actions& When(const Actions& body)
    {
        Op(0x12);
        Rec(0x9D, Word(static_cast<int>(body.bytes.size())));
        return Then(body);
    }
    // The list with its End action.
    Bytes List() const
    {
        Bytes out = bytes;
        out.push_back(0);
        return out;
    }
    Bytes DoAction() const { return Tag(12, List(), true); }
    // Appends DefineFunction (0x9B) of an anonymous or named function.
    static void Function1Into(Actions& into, const std::string& name, const std::vector<std::string>& parameters,
                              const Actions& body)
    {
        Bytes p = Text(name);
        U16(p, static_cast<int>(parameters.size()));
        for (const std::string& parameter : parameters)
            Append(p, Text(parameter));
        U16(p, static_cast<int>(body.bytes.size()));
        into.Rec(0x9B, p);
        Append(into.bytes, body.bytes);
    }

    static Bytes Text(const std::string& s)
    {
        Bytes b(s.begin(), s.end());
        b.push_back(0);
        return b;
    }
    static Bytes Words(std::initializer_list<uint32_t> words)
    {
        Bytes b;
        for (uint32_t w : words)
            U32(b, w);
        return b;
    }
    static Bytes Word(int v)
    {
        Bytes b;
        U16(b, v);
        return b;
    }

    Bytes bytes;

private:
    Actions& Push(int type, const Bytes& value)
    {
        Bytes b = {static_cast<uint8_t>(type)};
        Append(b, value);
        return Rec(0x96, b);
    }
};

// DefineFunction2 (0x8E) of a named function with register parameters; the
// flags preload this (0x01), arguments (0x04), _root (0x40) and so on.
inline Bytes Function2(const std::string& name, int registers, int flags,
                       const std::vector<std::pair<int, std::string>>& parameters, const Actions& body)
{
    Bytes p = Actions::Text(name);
    U16(p, static_cast<int>(parameters.size()));
    p.push_back(static_cast<uint8_t>(registers));
    U16(p, flags);
    for (const auto& [reg, parameter] : parameters) {
        p.push_back(static_cast<uint8_t>(reg));
        Append(p, Actions::Text(parameter));
    }
    U16(p, static_cast<int>(body.bytes.size()));
    Actions a;
    a.Rec(0x8E, p);
    Append(a.bytes, body.bytes);
    return a.bytes;
}

// DefineFunction (0x9B) of a named function.
inline Bytes Function1(const std::string& name, const std::vector<std::string>& parameters, const Actions& body)
{
    Actions a;
    Actions::Function1Into(a, name, parameters, body);
    return a.bytes;
}

// The first players' operators and functions, stack actions, pushes of
// every type and the timeline commands, traced one by one. Before player 6
// the movie leaves out what that player lacks.
inline Bytes LegacyActionsMovie(int version)
{
    using namespace swfbuild;
    Actions a;
    a.Str("3").Str("4").Op(0x0A).Trace();
    a.Str("ab").Str("cd").Op(0x0A).Trace();
    a.Int(2).Str("2").Op(0x0E).Trace();
    a.Str("a").Str("a").Op(0x0E).Trace();
    a.Int(1).Int(2).Op(0x0F).Trace();
    a.Str("x").Int(2).Op(0x0F).Trace();
    a.Int(1).Str("x").Op(0x10).Trace();
    a.Int(0).Int(1).Op(0x11).Trace();
    a.Int(0).Op(0x12).Trace();
    a.Int(1).Str("1").Op(0x13).Trace();
    a.Str("hello").Op(0x14).Trace();
    a.Str("hello").Int(2).Int(3).Op(0x15).Trace();
    a.Num(-7.9).Op(0x18).Trace();
    a.Int(1).Int(2).Op(0x21).Trace();
    a.Str("a").Str("b").Op(0x29).Trace();
    a.Int(1).Op(0x30).Trace();
    a.Str("abc").Op(0x31).Trace();
    a.Str("A").Op(0x32).Trace();
    a.Int(66).Op(0x33).Trace();
    a.Str("hello").Int(2).Int(2).Op(0x35).Trace();
    a.Str("a").Op(0x36).Trace();
    a.Int(67).Op(0x37).Trace();
    a.Op(0x34).Op(0x44).Trace();
    a.Str("12").Op(0x4A).Int(1).Op(0x47).Trace();
    a.Int(12).Op(0x4B).Str("!").Op(0x47).Trace();
    a.Int(1).Int(2).Op(0x4D).Op(0x0B).Trace();
    a.Int(5).Op(0x4C).Op(0x0C).Trace();
    a.Int(7).Rec(0x87, {0}).Op(0x17).Reg(0).Trace();
    a.Float(1.5f).Trace().Null().Trace().Undefined().Trace().Bool(true).Trace().Num(0.25).Trace();
    a.Int(7).Int(3).Op(0x3F).Trace();
    a.Int(6).Int(3).Op(0x60).Trace().Int(6).Int(3).Op(0x61).Trace().Int(6).Int(3).Op(0x62).Trace();
    a.Int(1).Int(4).Op(0x63).Trace().Int(-16).Int(2).Op(0x64).Trace().Int(-16).Int(28).Op(0x65).Trace();
    a.Str("v").Int(3).Op(0x1D).Var("v").Op(0x50).Trace().Var("v").Op(0x51).Trace();
    a.Str("v").Op(0x3B).Op(0x17).Var("v").Op(0x44).Trace();
    // Text of player 6 and later is UTF-8.
    if (version >= 6)
        a.Say("caf\xC3\xA9 \xE2\x82\xAC");
    if (version >= 6)
        a.Int(1).Str("1").Op(0x66).Trace().Int(3).Int(2).Op(0x67).Trace().Str("b").Str("a").Op(0x68).Trace();
    // The clip "mc": its properties, its frames and a copy of it.
    a.Str("mc").Int(13).Op(0x22).Trace();
    a.Str("mc").Int(6).Int(50).Op(0x23).Str("mc").Int(6).Op(0x22).Trace();
    a.Var("mc").Op(0x45).Trace();
    a.Rec(0x8B, Actions::Text("mc")).Rec(0x8C, Actions::Text("two")).Rec(0x8B, Actions::Text(""));
    a.Var("mc").Op(0x20).Str("_name").Op(0x1C).Trace().Op(0x04).Op(0x05).Rec(0x81, {2, 0}).Op(0x06);
    a.Int(1).Rec(0x9F, {0}).Int(2).Rec(0x9F, {1}).Rec(0x8B, Actions::Text(""));
    a.Str("mc").Str("mc2").Int(16390).Op(0x24).Var("mc2").Op(0x44).Trace();
    a.Str("mc2").Op(0x25);
    a.Int(0).Int(1).Str("mc").Op(0x27).Op(0x28);
    a.Op(0x08).Op(0x09);
    Bytes link = Actions::Text("http://127.0.0.1/a");
    Append(link, Actions::Text("_blank"));
    a.Rec(0x83, link);
    a.Str("http://127.0.0.1/b").Str("_self").Rec(0x9A, {0});
    Bytes command = Actions::Text("FSCommand:probe");
    command.push_back(0);  // no arguments
    a.Rec(0x83, command);
    a.Str("FSCommand:probe").Str("2").Rec(0x9A, {0});
    // The main timeline: a frame's actions called, frames waited for.
    a.Str("three").Rec(0x9E, {});
    a.Rec(0x8A, {1, 0, 2}).Say("frame 2 is there");
    a.Int(3).Rec(0x8D, {2}).Say("frame 3 is there");
    a.Op(0x07);

    Actions pool;
    Bytes strings;
    U16(strings, 300);
    for (int i = 0; i < 300; ++i)
        Append(strings, Actions::Text("c" + std::to_string(i)));
    pool.Rec(0x88, strings).Const(5).Trace().Const(299).Trace();

    const Bytes clip = Sprite(2, {Actions().Op(0x07).DoAction(), ShowFrame(), Tag(43, Actions::Text("two")),
                                  Actions().Say("mc two").Op(0x07).DoAction(), ShowFrame(),
                                  Actions().Say("mc three").Op(0x07).DoAction(), ShowFrame()});
    return Movie({RectangleShape(1, 0, 0, 600, 600, 0x3366CC), clip, PlaceObject2(1, 2, 200, 200, "mc"), a.DoAction(),
                  pool.DoAction(), ShowFrame(), Actions().Say("main two").Op(0x07).DoAction(), ShowFrame(),
                  Tag(43, Actions::Text("three")), Actions().Say("main three").DoAction(), ShowFrame()},
                 version);
}

// Functions of the second kind with preloaded registers, try and catch into
// a register, class extension and casts (player 7).
inline Bytes FunctionsMovie()
{
    using namespace swfbuild;
    Actions a;
    // function add(n) { return this.base + n; }: this in register 1, n in 2.
    Actions add;
    add.Reg(1).Str("base").Op(0x4E).Reg(2).Op(0x47).Op(0x3E);
    Append(a.bytes, Function2("add", 3, 0x01, {{2, "n"}}, add));
    a.Str("o").Str("base").Int(10).Str("plus").Var("add").Int(2).Op(0x43).Op(0x3C);
    a.Int(5).Int(1).Var("o").Str("plus").Op(0x52).Trace();
    // function count() { return arguments.length; }: arguments in register 1.
    Actions count;
    count.Reg(1).Str("length").Op(0x4E).Op(0x3E);
    Append(a.bytes, Function2("count", 2, 0x04 | 0x02, {}, count));
    a.Int(7).Int(8).Int(9).Int(3).Str("count").Op(0x3D).Trace();
    // A local in a register, set and read again.
    Actions local;
    local.Int(4).Rec(0x87, {1}).Op(0x17).Reg(1).Reg(1).Op(0x0C).Op(0x3E);
    Append(a.bytes, Function2("square", 2, 0x02 | 0x08 | 0x20, {}, local));
    a.Int(0).Str("square").Op(0x3D).Trace();
    // try { throw "boom"; } catch (r1) { trace(r1); }
    Actions thrown, caught;
    thrown.Str("boom").Op(0x2A);
    caught.Reg(1).Trace();
    Bytes tryRecord = {0x05};
    U16(tryRecord, static_cast<int>(thrown.bytes.size()));
    U16(tryRecord, static_cast<int>(caught.bytes.size()));
    U16(tryRecord, 0);
    tryRecord.push_back(1);
    Actions inner;
    inner.Str("in a function").Trace();
    Actions tried;
    tried.Rec(0x8F, tryRecord).Then(thrown).Then(caught).Say("after the catch");
    Append(a.bytes, Function2("attempt", 2, 0, {}, tried));
    a.Int(0).Str("attempt").Op(0x3D).Op(0x17);
    // Base and Sub, Sub extending Base; casts to either.
    Actions empty;
    Append(a.bytes, Function1("Base", {}, empty));
    Append(a.bytes, Function1("Sub", {}, empty));
    a.Var("Sub").Var("Base").Op(0x69);
    a.Str("s").Int(0).Str("Sub").Op(0x40).Op(0x1D);
    a.Var("s").Var("Base").Op(0x54).Trace();
    a.Var("Base").Var("s").Op(0x2B).Var("s").Op(0x49).Trace();
    a.Var("Sub").Str("x").Op(0x2B).Trace();
    a.Str("k").Op(0x41).Var("k").Op(0x44).Trace();
    // new holder.C(): a method constructed.
    a.Str("holder").Str("C").Var("Base").Int(1).Op(0x43).Op(0x3C);
    a.Str("made").Int(0).Var("holder").Str("C").Op(0x53).Op(0x1D).Var("made").Var("Base").Op(0x54).Trace();
    // for (k2 in o) { trace("key"); } with the second enumeration.
    Actions body, head;
    body.Str("k2").Reg(0).Op(0x1D).Say("key");
    head.Rec(0x87, {0}).Null().Op(0x49);
    const int loop = static_cast<int>(body.bytes.size()) + 5;
    head.Rec(0x9D, Actions::Word(loop));
    a.Var("o").Op(0x55).Then(head).Then(body);
    a.Rec(0x99, Actions::Word(-static_cast<int>(head.bytes.size() + body.bytes.size() + 5)));
    a.Op(0x07);
    return Movie({a.DoAction(), ShowFrame()}, 7);
}

// What the import has to write in another form than the decompiled one
// (player 7): a function named get, parameters named enum and data, members
// of values the compiler takes no dot after (undefined, -123.5, the result
// of eval), Math.abs() without its argument, a go-to of a frame path, text
// that is no UTF-8, Infinity, the script limits of the movie, a level of
// another case, the first players' equality of two objects, a class kept
// in a register as it extends another, a call whose value a block leaves,
// the unloading of an empty level, and a class
// that only the init actions of a clip placed nowhere define (its name
// given by ExportAssets). The clip's timeline has three frames of which the
// last two show the same.
inline Bytes FormsMovie()
{
    using namespace swfbuild;
    Actions a;
    Actions getter;
    getter.Say("get called");
    Append(a.bytes, Function1("get", {}, getter));
    a.Int(0).Str("get").Op(0x3D).Op(0x17);
    // function (enum in register 1, data by name)
    Actions named;
    named.Reg(1).Trace().Var("data").Trace();
    Append(a.bytes, Function2("two", 2, 0x02 | 0x08 | 0x20, {{1, "enum"}, {0, "data"}}, named));
    a.Str("second").Str("first").Int(2).Str("two").Op(0x3D).Op(0x17);
    a.Int(0).Undefined().Str("toString").Op(0x52).Trace();
    a.Int(16).Int(1).Num(-123.5).Str("toString").Op(0x52).Trace();
    a.Var("Function").Str("prototype").Op(0x4E).Op(0x44).Trace();
    a.Int(0).Var("Math").Str("abs").Op(0x52).Trace();
    a.Say("caf\xE9").Str("\xED\xA0\x80").Op(0x14).Trace();
    a.Num(1.0 / 0.0).Trace();
    // The class Greeter of the clip's init actions, and the clip's frames.
    a.Int(0).Str("Greeter").Op(0x40).Str("hello").Op(0x4E).Trace();
    a.Str("mc").Op(0x1C).Str("_totalframes").Op(0x4E).Trace();
    // function deep(n) { depth = n; deep(n + 1); } stops at the limit, and
    // the player says which.
    Actions deep;
    deep.Str("depth").Var("n").Op(0x1D).Var("n").Int(1).Op(0x47).Int(1).Str("deep").Op(0x3D).Op(0x17);
    Append(a.bytes, Function1("deep", {"n"}, deep));
    // A level of another case is another name from player 7 on.
    a.Var("_LeVeL0").Trace();
    // The first players' equality converts its second operand first.
    for (const char* name : {"one", "two"}) {
        Actions valueOf;
        valueOf.Say(std::string("valueOf ") + name).Int(1).Op(0x3E);
        a.Str(name).Str("valueOf");
        Actions::Function1Into(a, "", {}, valueOf);
        a.Int(1).Op(0x43).Op(0x1D);
    }
    a.Var("one").Var("two").Op(0x0E).Trace();
    // _global.Derived = function () {} kept in a register, which then
    // extends Array.
    a.Str("_global").Op(0x1C).Str("Derived");
    Actions::Function1Into(a, "", {}, Actions());
    a.Rec(0x87, {0}).Op(0x4F).Reg(0).Var("Array").Op(0x69);
    a.Int(0).Str("Derived").Op(0x40).Var("Array").Op(0x54).Trace();
    // o.addProperty("p", getter, null) whose value the block leaves.
    a.Str("o").Int(0).Op(0x43).Op(0x1D);
    Actions property, getterOfP;
    getterOfP.Str("from the getter").Op(0x3E);
    property.Null();
    Actions::Function1Into(property, "", {}, getterOfP);
    property.Str("p").Int(3).Var("o").Str("addProperty").Op(0x52);
    a.Bool(true).When(property);
    a.Var("o").Str("p").Op(0x4E).Trace();
    // The address "" in _level1 unloads what is there (nothing).
    Bytes unload = Actions::Text("");
    Append(unload, Actions::Text("_level1"));
    a.Rec(0x83, unload).Var("_level1").Trace();
    // Frame 3 of the root, by its path.
    a.Str("/:3").Rec(0x9F, {0});
    Actions init;
    init.Str("_global").Op(0x1C).Str("Greeter");
    Actions constructor;
    Actions::Function1Into(init, "", {}, constructor);
    init.Op(0x4F);
    init.Str("_global").Op(0x1C).Str("Greeter").Op(0x4E).Str("prototype").Op(0x4E).Str("hello").Str("hello from Greeter")
        .Op(0x4F);
    Bytes initTag;
    U16(initTag, 3);
    Append(initTag, init.List());
    Bytes exported;
    U16(exported, 1);
    U16(exported, 3);
    Append(exported, Actions::Text("__Packages.Greeter"));
    Bytes limits;
    U16(limits, 12);
    U16(limits, 15);
    const Bytes clip = Sprite(2, {Actions().Op(0x07).DoAction(), ShowFrame(), Tag(43, Actions::Text("two")), ShowFrame(),
                                  ShowFrame()});
    return Movie({Tag(65, limits), RectangleShape(1, 0, 0, 600, 600, 0x3366CC), clip, Sprite(3, {}), Tag(56, exported),
                  Tag(59, initTag, true), PlaceObject2(1, 2, 200, 200, "mc"), a.DoAction(), ShowFrame(),
                  Actions().Say("frame 2, which the go-to passes over").DoAction(), ShowFrame(),
                  Actions().Say("frame 3").Int(1).Int(1).Str("deep").Op(0x3D).Op(0x17).Op(0x07).DoAction(),
                  ShowFrame()},
                 7);
}

// A shape (id 1, 50 x 50 pixels) under a clip (id 2) placed twice with clip
// events, one of them removed in the third frame, and the buttons of both
// kinds with every condition: clicks on (35, 35), (125, 35) and (225, 35)
// reach the clip and the buttons.
inline Bytes EventsMovie()
{
    using namespace swfbuild;
    const Bytes shape = RectangleShape(1, 0, 0, 1000, 1000, 0x33AA33);
    const Bytes clip = Sprite(2, {PlaceObject2(1, 1, 0, 0), ShowFrame()});
    const struct {
        uint32_t events;
        int key;
        const char* name;
    } kEvents[] = {
        {0x0001, 0, "load"},
        {0x0004, 0, "unload"},
        {0x0008, 0, "mouseMove"},
        {0x0010, 0, "mouseDown"},
        {0x0020, 0, "mouseUp"},
        {0x0040, 0, "keyDown"},
        {0x0080, 0, "keyUp"},
        {0x0100, 0, "data"},
        {0x0200, 0, "initialize"},
        {0x0400, 0, "press"},
        {0x0800, 0, "release"},
        {0x1000, 0, "releaseOutside"},
        {0x2000, 0, "rollOver"},
        {0x4000, 0, "rollOut"},
        {0x8000, 0, "dragOver"},
        {0x10000, 0, "dragOut"},
        {0x20000, 1, "keyPress"},
        {0x40000, 0, "construct"},
        {0x0003, 0, "load and enterFrame"},
    };
    auto placed = [&](int depth, int x, const std::string& name) {
        Bytes body = {0x80 | 0x20 | 0x04 | 0x02};
        U16(body, depth);
        U16(body, 2);
        Append(body, Matrix(x, 200));
        Append(body, Actions::Text(name));
        U16(body, 0);
        uint32_t all = 0;
        for (const auto& e : kEvents)
            all |= e.events;
        U32(body, all);
        for (const auto& e : kEvents) {
            Actions say;
            say.Say(name + " " + e.name);
            if (e.events == 0x0003) {
                // Once only: the frames keep coming.
                Actions once;
                once.Say(name + " " + e.name).Str("done").Bool(true).Op(0x1D);
                say = Actions();
                say.Var("done").Op(0x12).When(once);
            }
            U32(body, e.events);
            Bytes list = say.List();
            if (e.key)
                list.insert(list.begin(), static_cast<uint8_t>(e.key));
            U32(body, static_cast<uint32_t>(list.size()));
            Append(body, list);
        }
        U32(body, 0);
        return Tag(26, body);
    };
    // DefineButton2 with a condition record for each condition.
    const struct {
        int condition;
        const char* name;
    } kConditions[] = {
        {0x0001, "rollOver"},       {0x0002, "rollOut"},
        {0x0004, "press"},          {0x0008, "release"},
        {0x0040, "releaseOutside"}, {0x0110, "dragOut"},
        {0x00A0, "dragOver"},       {1 << 9, "key Left"},
        {'a' << 9, "key a"},        {(13 << 9) | 0x0008, "release or Enter"},
    };
    Bytes button2 = {};
    U16(button2, 20);
    button2.push_back(0);
    const size_t offsetAt = button2.size();
    U16(button2, 0);
    button2.push_back(0x0F);
    U16(button2, 1);
    U16(button2, 1);
    Append(button2, Matrix(0, 0));
    button2.push_back(0);  // a colour transform without terms
    button2.push_back(0);
    button2[offsetAt] = static_cast<uint8_t>(button2.size() - offsetAt);
    for (size_t i = 0; i < std::size(kConditions); ++i) {
        const Bytes list = Actions().Say(std::string("button ") + kConditions[i].name).List();
        U16(button2, i + 1 < std::size(kConditions) ? static_cast<int>(list.size() + 4) : 0);
        U16(button2, kConditions[i].condition);
        Append(button2, list);
    }
    Bytes button1;
    U16(button1, 21);
    button1.push_back(0x0F);
    U16(button1, 1);
    U16(button1, 1);
    Append(button1, Matrix(0, 0));
    button1.push_back(0);
    Append(button1, Actions().Say("button one").List());
    Bytes cxform;
    U16(cxform, 20);
    cxform.push_back(0);
    Bytes sound;
    U16(sound, 20);
    for (int i = 0; i < 4; ++i)
        U16(sound, 0);
    return Movie({shape, clip, placed(1, 200, "a"), placed(2, 200, "b"), Tag(34, button2, true), Tag(23, cxform),
                  Tag(17, sound), Tag(7, button1, true), PlaceObject2(3, 20, 2000, 200, "btn"),
                  PlaceObject2(4, 21, 4000, 200, "one"), ShowFrame(), ShowFrame(), RemoveObject2(2),
                  Actions().Op(0x07).DoAction(), ShowFrame()},
                 7, 300, 200);
}

// A tag rewritten under another code (DefineFont3 is DefineFont2's layout).
inline Bytes Recode(const Bytes& tag, int code)
{
    const int header = tag[0] | tag[1] << 8;
    const size_t start = (header & 0x3F) == 0x3F ? 6 : 2;
    return Tag(code, Bytes(tag.begin() + static_cast<long>(start), tag.end()), true);
}

// One silent MPEG-1 Layer III frame (128 kbit/s, 44.1 kHz, mono).
inline Bytes Mp3Frame()
{
    Bytes frame = {0xFF, 0xFB, 0x90, 0xC4};
    frame.resize(417, 0);
    return frame;
}

// Every tag the import reads, placed, moved and removed over three frames:
// shapes of each version, morphs, fonts and texts of each kind, a text
// field, bitmaps of each kind, sounds (an event sound and a stream), both
// buttons, a clip, labels and a placement of the third kind with filters, a
// blend mode and a bitmap cache. The frame scripts trace what the player
// sees of them.
inline Bytes TagsMovie(int version)
{
    using namespace swfbuild;
    std::vector<Bytes> tags;
    if (version >= 8)
        tags.push_back(Tag(69, {0x00, 0, 0, 0}));
    tags.push_back(Tag(24, {}));
    tags.push_back(RectangleShape(1, 0, 0, 400, 400, 0xCC3333));
    tags.push_back(Recode(RectangleShape(2, 0, 0, 400, 300, 0x33CC33), 22));
    tags.push_back(GradientRectangle(3, 0, 0, 600, 400, false, {{0, 0xFF0000FF}, {255, 0xFFFFFF00}}));
    tags.push_back(RectangleShape4(4, 0, 0, 500, 500, 0x3333CC, 40, 0x000000));
    const int from[4] = {0, 0, 400, 400}, to[4] = {200, 200, 800, 600};
    tags.push_back(MorphRectangle(5, from, to, 0xFF8800));
    tags.push_back(MorphRectangle(6, from, to, 0x0088FF, 0xFFFFFFFF, MorphLine{40, 80}, 2));
    tags.push_back(LosslessBitmap(7, 2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}));
    tags.push_back(Lossless2Bitmap(8, 2, 1, {0x80FF0000, 0xFF0000FF}));
    render::Image picture;
    render::AllocateImage(picture, 8, 8, false);
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = 0xFF000000u | (i % 2 ? 0x2040C0u : 0xC04020u);
    std::string jpeg;
    render::EncodeJpeg(picture, 90, jpeg);
    const Bytes jpegBytes(jpeg.begin(), jpeg.end());
    Bytes jpeg2;
    U16(jpeg2, 9);
    Append(jpeg2, jpegBytes);
    tags.push_back(Tag(21, jpeg2, true));
    tags.push_back(Tag(8, {0xFF, 0xD8, 0xFF, 0xD9}));
    Bytes bits;
    U16(bits, 10);
    Append(bits, jpegBytes);
    tags.push_back(Tag(6, bits, true));
    tags.push_back(Jpeg3Bitmap(11, jpegBytes, Bytes(64, 0xC0)));
    tags.push_back(BitmapRectangle(12, 7, 0, 0, 400, 400, 10));
    tags.push_back(SquareFont(13, "Square", "abc", 1, false, true));
    tags.push_back(Text(14, 13, 240, 0x000000, {{0, 1, 2}}, 240));
    tags.push_back(Recode(SquareFont(17, "Square3", "abc", 1, false, true), 75));
    // DefineFont (1) of two empty glyphs, its codes in DefineFontInfo and
    // DefineFontInfo2, and a DefineText of it.
    tags.push_back(Tag(10, {15, 0, 4, 0, 6, 0, 0x10, 0x00, 0x10, 0x00}));
    tags.push_back(Tag(13, {15, 0, 3, 'O', 'n', 'e', 0x00, 'a', 'b'}));
    tags.push_back(Tag(62, {15, 0, 3, 'O', 'n', 'e', 0x00, 1, 'a', 'b'}));
    tags.push_back(Recode(Text(16, 15, 240, 0x0000FF, {{0, 1}}, 240), 11));
    // A text field of font 13 bound to the variable "tv".
    {
        Bytes field;
        U16(field, 18);
        Append(field, Rect(0, 2000, 0, 400));
        field.push_back(0x80 | 0x04 | 0x01);
        field.push_back(0x00);
        U16(field, 13);
        U16(field, 240);
        Append(field, {0x10, 0x20, 0x30, 0xFF});
        Append(field, Actions::Text("tv"));
        Append(field, Actions::Text("abc"));
        tags.push_back(Tag(37, field, true));
    }
    // Sounds: an MP3 event sound and a stream.
    {
        Bytes sound;
        U16(sound, 19);
        sound.push_back(0x2E);
        U32(sound, 1152);
        U16(sound, 0);
        Append(sound, Mp3Frame());
        tags.push_back(Tag(14, sound, true));
        tags.push_back(Tag(15, {19, 0, 0}));
        tags.push_back(Tag(18, {0x0E, 0x2E, 0x80, 0x04, 0x00, 0x00}));
    }
    Bytes button;
    U16(button, 20);
    button.push_back(0x0F);
    U16(button, 1);
    U16(button, 1);
    Append(button, Matrix(0, 0));
    button.push_back(0);
    tags.push_back(Tag(7, button, true));
    tags.push_back(Tag(23, {20, 0, 0}));
    tags.push_back(Tag(40, {20, 0, 'b', 0}));
    tags.push_back(Sprite(21, {PlaceObject2(1, 1, 0, 0), Tag(43, Actions::Text("inner")), ShowFrame(),
                               Actions().Op(0x07).DoAction(), ShowFrame()}));
    // The clip's init actions run before the first frame's.
    Bytes init = {21, 0};
    Append(init, Actions().Say("init 21").List());
    tags.push_back(Tag(59, init));
    Bytes exported;
    U16(exported, 1);
    U16(exported, 21);
    Append(exported, Actions::Text("Linked"));
    tags.push_back(Tag(56, exported));
    tags.push_back(Tag(43, Actions::Text("first")));

    // Placements of each kind.
    {
        Bytes place1;
        U16(place1, 1);
        U16(place1, 1);
        Append(place1, Matrix(100, 100));
        tags.push_back(Tag(4, place1));
    }
    const int ids[] = {2, 3, 4, 5, 6, 12, 14, 16, 18, 20};
    const char* names[] = {"s2", "s3", "s4", "m5", "m6", "b12", "t14", "t16", "tf", "btn"};
    for (size_t i = 0; i < std::size(ids); ++i)
        tags.push_back(PlaceObject2(static_cast<int>(i) + 2, ids[i], 100 + 700 * static_cast<int>(i % 5),
                                    1000 + 900 * static_cast<int>(i / 5), names[i]));
    if (version >= 8) {
        // PlaceObject3: a clip with a drop shadow and a blur, multiplied,
        // drawn through a bitmap cache.
        Bytes place3 = {0x20 | 0x04 | 0x02, 0x01 | 0x02 | 0x04};
        U16(place3, 20);
        U16(place3, 21);
        Append(place3, Matrix(3000, 3000));
        Append(place3, Actions::Text("p3"));
        place3.push_back(2);
        Append(place3, {0, 0x00, 0x00, 0x00, 0xFF});
        for (int fixed : {4 << 16, 4 << 16, 0xC90F, 4 << 16})
            U32(place3, static_cast<uint32_t>(fixed));
        Append(place3, {0x00, 0x01, 0x21});
        place3.push_back(1);
        U32(place3, 2 << 16);
        U32(place3, 2 << 16);
        place3.push_back(1 << 3);
        place3.push_back(3);
        place3.push_back(1);
        tags.push_back(Tag(70, place3, true));
    } else {
        tags.push_back(PlaceObject2(20, 21, 3000, 3000, "p3"));
    }
    Actions first;
    first.Var("tf").Op(0x44).Trace();
    first.Var("tv").Trace().Var("tf").Str("text").Op(0x4E).Trace();
    first.Var("p3").Str("_totalframes").Op(0x4E).Trace();
    if (version >= 8)
        first.Var("p3")
            .Str("blendMode")
            .Op(0x4E)
            .Trace()
            .Var("p3")
            .Str("cacheAsBitmap")
            .Op(0x4E)
            .Trace()
            .Var("p3")
            .Str("filters")
            .Op(0x4E)
            .Str("length")
            .Op(0x4E)
            .Trace();
    tags.push_back(first.DoAction());
    Bytes block = {0x80, 0x04, 0x00, 0x00};
    Append(block, Mp3Frame());
    tags.push_back(Tag(19, block, true));
    tags.push_back(ShowFrame());

    Bytes remove1;
    U16(remove1, 1);
    U16(remove1, 1);
    tags.push_back(Tag(5, remove1));
    tags.push_back(RemoveObject2(2));
    tags.push_back(PlaceMorph(5, 0, 32768));
    tags.push_back(Tag(3, {1, 0}));
    tags.push_back(Actions().Var("p3").Str("_currentframe").Op(0x4E).Trace().DoAction());
    tags.push_back(ShowFrame());
    tags.push_back(Tag(45, {0x0E, 0x2E, 0x80, 0x04, 0x00, 0x00}));
    tags.push_back(Actions().Say("third").Op(0x07).DoAction());
    tags.push_back(ShowFrame());
    return Movie(tags, version, 400, 300);
}

}  // namespace generated
