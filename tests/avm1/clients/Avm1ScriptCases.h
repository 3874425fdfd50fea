// The ActionScript 1 and 2 programs the script tests run, each with the
// lines it traces: played by Ruffle as compiled, and again after the SWF
// import turned them back into source and the export compiled that.
#pragma once

#include <string>
#include <vector>

namespace avm1_cases {

using Lines = std::vector<std::string>;

// One test program and the lines it has to print. The tables fill it by position, as {name,
// script, expected, javaScript}, so a member that is moved or inserted changes what each row
// means. A case's index in its list is its identity when Ruffle plays it: the marker traced ahead
// of a script carries that number, and the lines that follow are compared with the case at the
// same index. A whole list goes into one movie, so a script should set the variables it reads and
// not count on a name being unused elsewhere.
struct ScriptCase {
    // A label for people, printed when a comparison fails and never used to look a case up.
    // Results are matched by index in the Ruffle run and by position among the shared cases in the
    // Node run, so renaming a case changes nothing but the message. It points at a string literal,
    // which lives as long as the program, so copies of the struct can share it and nobody frees
    // it.
    const char* name;
    // The source text handed to the compiler. Adjacent literals in the tables are joined without a
    // newline, so a script is one long line: the pieces that continue a statement list start with
    // a space to keep words apart, and a // comment inside a script would swallow all that follows
    // it. Escapes are resolved by C++ first: \" reaches the script as a plain quote, while \\n
    // reaches it as a backslash and an n, which the script's own constant then turns into a line
    // feed.
    const char* script;
    // The traced lines in order, each as the text trace prints: a number, a boolean or an array is
    // written here as its string, such as "9,1,2,5" for an array of four. The whole vector is
    // compared, so an extra, missing or swapped line fails the case. Its size also counts towards
    // the number of traces the Ruffle run asks for. No entry may start with # and go on with more
    // text, because the reader would take that line for the marker of another case.
    Lines expected;
    // True adds the case to the Node run, which checks the expected lines against a second
    // implementation of the language. It has to be false where Node would refuse the text or lacks
    // a name: super(n) in a plain function, #'a' and a bare 0x are syntax errors there, _global
    // and int() do not exist, and reading an undeclared variable throws instead of giving
    // undefined. With false, the expected lines rest on the Ruffle run alone.
    bool javaScript;  // the same text means the same in JavaScript
};

// Being inline, the function can sit in a header that several source files include and still own a
// single list. This list is played at SWF version 7, its JavaScript cases go through Node, and the
// jump test compiles all of it again at version 6, so a new script must compile at both versions.
// New rows can go anywhere, since the expected lines travel with the script and the markers are
// numbered anew for each movie.
inline const std::vector<ScriptCase>& Cases()
{
    // Built on the first call and kept until the program ends. Many rows fold several operators
    // into one printed value, so a failure has to be traced by hand. In "compound assignment" x
    // goes 10, 15, 12, 24, 6, 2, and y goes 6, 2, 10, 11, 44, 22; z is -8, whose top four bits are
    // all set, so z >>>= 28 leaves 15. In "short circuit" the first pair never calls inc(),
    // because the left operand decides, so n prints 0; the second pair calls it twice and n prints
    // 2.
    static const std::vector<ScriptCase> cases = {
        {"arithmetic", "trace(1 + 2 * 3); trace(7 % 3); trace(10 / 4); trace(-5 + 2); trace((1 + 2) * 3);",
         {"7", "1", "2.5", "-3", "9"}, true},
        {"string rules", "trace(\"a\" + 1 + 2); trace(1 + 2 + \"a\"); trace(\"5\" - 2); trace(\"3\" * \"4\");",
         {"a12", "3a", "3", "12"}, true},
        {"comparisons", "trace(1 < 2); trace(2 > 1); trace(2 <= 1); trace(3 >= 3); trace(\"b\" > \"a\");",
         {"true", "true", "false", "true", "true"}, true},
        {"equality", "trace(1 == \"1\"); trace(1 === \"1\"); trace(1 != 2); trace(null == undefined); trace(2 !== 2);",
         {"true", "false", "true", "true", "false"}, true},
        {"deciding operand", "trace(1 && \"x\"); trace(0 && \"x\"); trace(\"\" || \"y\"); trace(\"a\" || \"b\");",
         {"x", "0", "y", "a"}, true},
        {"short circuit",
         "var n = 0; function inc() { n++; return true; } false && inc(); true || inc(); trace(n);"
         " true && inc(); false || inc(); trace(n);",
         {"0", "2"}, true},
        {"postfix and prefix",
         "var i = 5; var a = i++; var b = ++i; trace(a); trace(b); trace(i); var j = 3; trace(j--); trace(--j);",
         {"5", "7", "7", "3", "1"}, true},
        {"postfix of members", "var o = {n: 1}; var r = [4]; trace(o.n++ + o.n); trace(r[0]-- + r[0]);",
         {"3", "7"}, true},
        {"compound assignment",
         "var x = 10; x += 5; x -= 3; x *= 2; x /= 4; x %= 4; trace(x);"
         " var y = 6; y &= 3; y |= 8; y ^= 1; y <<= 2; y >>= 1; trace(y); var z = -8; z >>>= 28; trace(z);",
         {"2", "22", "15"}, true},
        {"while with break and continue",
         "var s = 0; var i = 0; while (true) { i++; if (i > 10) break; if (i % 2) continue; s += i; } trace(s);",
         {"30"}, true},
        {"nested for with break",
         "var r = []; for (var a = 0; a < 3; a++) { for (var b = 0; b < 3; b++) { if (b == 2) break; r.push(a + \"\" + b); } }"
         " trace(r.join(\",\"));",
         {"00,01,10,11,20,21"}, true},
        {"for with continue", "var t = 0; for (var i = 0; i < 6; i++) { if (i == 2 || i == 4) continue; t += i; } trace(t);",
         {"9"}, true},
        {"do while", "var k = 0; do { k += 2; } while (k < 7); trace(k); var m = 10; do { m++; } while (false); trace(m);",
         {"8", "11"}, true},
        {"do while with continue",
         "var c = 0, t = 0; do { c++; if (c == 2) continue; t += c; } while (c < 4); trace(t);", {"8"}, true},
        {"switch with fall through",
         "function f(v) { var r = \"\"; switch (v) { case 1: r += \"a\"; case 2: r += \"b\"; break;"
         " case \"3\": r += \"c\"; break; default: r += \"d\"; } return r; }"
         " trace(f(1)); trace(f(2)); trace(f(3)); trace(f(\"3\"));",
         {"ab", "b", "d", "c"}, true},
        {"switch with default first",
         "function g(v) { switch (v) { default: return \"def\"; case 1: return \"one\"; } } trace(g(1)); trace(g(5));",
         {"one", "def"}, true},
        {"switch inside a loop",
         "var out = []; for (var i = 0; i < 4; i++) { switch (i) { case 1: continue; case 2: out.push(\"two\"); break;"
         " default: out.push(i); } out.push(\"|\"); } trace(out.join(\"\"));",
         {"0|two|3|"}, true},
        {"recursion", "function fact(n) { if (n <= 1) return 1; return n * fact(n - 1); } trace(fact(10));",
         {"3628800"}, true},
        {"closures",
         "function counter() { var c = 0; return function () { c++; return c; }; }"
         " var f1 = counter(); f1(); f1(); trace(f1()); var f2 = counter(); trace(f2());",
         {"3", "1"}, true},
        {"closure counter from a nested function",
         "function makeCounter() { var n = 0; function next() { n++; return n; } return next; }"
         " var c1 = makeCounter(); c1(); trace(c1()); var c2 = makeCounter(); trace(c2()); trace(c1());",
         {"2", "1", "3"}, true},
        {"nested function called before its definition",
         "function outer(v) { return twice(v) + 1; function twice(x) { return x * 2; } } trace(outer(4));", {"9"}, true},
        {"recursive named function expression",
         "var fact = function f(n) { return n <= 1 ? 1 : n * f(n - 1); }; trace(fact(5)); trace(fact(1));",
         {"120", "1"}, true},
        {"instanceof on constructed objects and arrays",
         "function Animal() {} var a = new Animal(); var list = [1, 2]; trace(a instanceof Animal);"
         " trace(a instanceof Array); trace(list instanceof Array); trace(list instanceof Object);"
         " trace({} instanceof Array);",
         {"true", "false", "true", "true", "false"}, true},
        {"instanceof on a class and its subclass",
         "_global.Vehicle = function () {}; _global.Car = function () { super(); };"
         " Car.prototype.__proto__ = Vehicle.prototype; Car.prototype.__constructor__ = Vehicle;"
         " var car = new Car(); var plain = new Vehicle(); trace(car instanceof Car); trace(car instanceof Vehicle);"
         " trace(plain instanceof Car); trace(car instanceof Array);",
         {"true", "true", "false", "false"}, false},
        {"function values", "var sq = function (x) { return x * x; }; trace(sq(7)); trace((function (a, b) { return a - b; })(9, 4));",
         {"49", "5"}, true},
        {"arguments", "function count() { return arguments.length; } trace(count(1, 2, 3)); trace(count());",
         {"3", "0"}, true},
        {"objects", "var o = {a: 1, b: \"two\"}; o.c = 3; trace(o.a + o.c); trace(o.b); o[\"d\"] = 4; trace(o.d);",
         {"4", "two", "4"}, true},
        {"methods and this",
         "var calc = {base: 10, add: function (n) { return this.base + n; }}; trace(calc.add(5));", {"15"}, true},
        {"arrays",
         "var arr = [3, 1, 2]; arr.push(5); trace(arr.length); trace(arr.join(\"-\")); trace(arr[1]); arr[0] = 9; trace(arr);",
         {"4", "3-1-2-5", "1", "9,1,2,5"}, true},
        {"array results in expressions", "var a = []; trace(a.push(1, 2) + a.push(3)); trace(a.pop());", {"5", "3"}, true},
        {"constructions", "var arr2 = new Array(1, 2); trace(arr2.length); var d = new Date(2020, 0, 15); trace(d.getFullYear());",
         {"2", "2020"}, true},
        {"prototypes",
         "function Animal(name) { this.name = name; } Animal.prototype.speak = function () { return this.name + \" speaks\"; };"
         " var a = new Animal(\"Rex\"); trace(a.speak());",
         {"Rex speaks"}, true},
        {"prototype chain",
         "function Base() {} Base.prototype.who = function () { return \"base\"; };"
         " function Derived() {} Derived.prototype = new Base();"
         " Derived.prototype.who2 = function () { return \"derived \" + this.who(); };"
         " var d = new Derived(); trace(d.who2());",
         {"derived base"}, true},
        {"classes on _global",
         "_global.Point = function (x, y) { this.x = x; this.y = y; };"
         " Point.prototype.sum = function () { return this.x + this.y; }; var p = new Point(2, 3); trace(p.sum());",
         {"5"}, false},
        {"subclass calling super",
         "_global.Shape = function (n) { this.n = n; }; Shape.prototype.describe = function () { return \"shape \" + this.n; };"
         " _global.Box = function (n) { super(n); }; Box.prototype.__proto__ = Shape.prototype;"
         " Box.prototype.__constructor__ = Shape; Box.prototype.describe = function () { return \"box, \" + super.describe(); };"
         " var b = new Box(4); trace(b.describe());",
         {"box, shape 4"}, false},
        {"try catch finally",
         "try { trace(\"in\"); throw \"boom\"; trace(\"never\"); } catch (e) { trace(\"caught \" + e); } finally { trace(\"finally\"); }",
         {"in", "caught boom", "finally"}, true},
        {"try without a throw", "try { trace(\"ok\"); } catch (e) { trace(\"no\"); } finally { trace(\"done\"); }",
         {"ok", "done"}, true},
        {"throw across a call",
         "function thrower() { throw new Error(\"bad\"); } try { thrower(); } catch (err) { trace(err.message); }",
         {"bad"}, true},
        {"finally then outer catch",
         "try { try { throw 1; } finally { trace(\"inner\"); } } catch (e) { trace(\"outer \" + e); }",
         {"inner", "outer 1"}, true},
        {"with", "var obj = {v: 1}; with (obj) { v = 5; } trace(obj.v);", {"5"}, true},
        {"for in", "var src = {x: 1, y: 2, z: 3}; var sum = 0; for (var key in src) { sum += src[key]; } trace(sum);",
         {"6"}, true},
        {"for in with break",
         "var names = {a: 1, b: 2, c: 3}; var count = 0; for (var n in names) { count++; if (count == 2) break; }"
         " trace(count); trace(\"after\");",
         {"2", "after"}, true},
        {"return from for in",
         "function findKey(o, want) { for (var k in o) { if (o[k] == want) return k; } return \"none\"; }"
         " trace(findKey({p: 1, q: 2}, 2)); trace(findKey({p: 1}, 5));",
         {"q", "none"}, true},
        {"conditional", "var v = 5; trace(v > 3 ? \"big\" : \"small\"); trace(v < 3 ? \"big\" : \"small\");",
         {"big", "small"}, true},
        {"typeof", "trace(typeof 1); trace(typeof \"s\"); trace(typeof {}); trace(typeof undefined); trace(typeof trace);",
         {"number", "string", "object", "undefined", "function"}, true},
        {"delete", "var o = {a: 1, b: 2}; delete o.a; trace(o.a); trace(o.b);", {"undefined", "2"}, true},
        {"unary operators", "var s = \"4\"; trace(-s); trace(+s + 1); trace(!0); trace(~5); trace(void 0);",
         {"-4", "5", "true", "-6", "undefined"}, true},
        {"bits and shifts", "trace(5 & 3); trace(5 | 3); trace(5 ^ 3); trace(1 << 4); trace(-16 >> 2); trace(-1 >>> 28);",
         {"1", "7", "6", "16", "-4", "15"}, true},
        {"comma", "var a = 0, b = 0; for (a = 0, b = 10; a < b; a++, b--) {} trace(a + \",\" + b);", {"5,5"}, true},
        {"full doubles", "trace(16777217.5 - 16777217); var big = 4294967297; trace(big - 1); trace(0.5 + 0.25);",
         {"0.5", "4294967296", "0.75"}, true},
        {"string methods",
         "var str = \"Hello\"; trace(str.length); trace(str.toUpperCase()); trace(str.charAt(1)); trace(str.substr(1, 3));"
         " trace(str.indexOf(\"l\"));",
         {"5", "HELLO", "e", "ell", "2"}, true},
        {"Math", "trace(Math.max(3, 7)); trace(Math.floor(2.7)); trace(Math.abs(-4)); trace(Math.round(2.5)); trace(Math.sqrt(16));",
         {"7", "2", "4", "3", "4"}, true},
        {"chained assignment", "var a, b, c; a = b = c = 7; trace(a + b + c);", {"21"}, true},
        {"assignment in a condition", "var x; var r = 0; if ((x = 3) == 3) r = x * 2; trace(r);", {"6"}, true},
        {"assignment as an argument", "function id(v) { return v; } var q; trace(id(q = 4) + q);", {"8"}, true},
        {"stores kept through deep arguments",
         "function id(v) { return v; } var x; trace(id(id(id(id(id(x = 9))))) + x); var y = 1; trace((y = 2) != 2); trace(y);",
         {"18", "false", "2"}, true},
        {"eval", "var hidden = 12; trace(eval(\"hidden\"));", {"12"}, false},
        {"movie properties", "setProperty(_root, _x, 10); trace(getProperty(_root, _x)); trace(_currentframe);",
         {"10", "1"}, false},
        {"undefined variables", "trace(notDefined); trace(\"v:\" + notDefined);", {"undefined", "v:undefined"}, false},
    };
    // Returned by reference to the static list, so the Node test may hold pointers to single cases
    // after its loop. Two rows above guard values that are easy to lose. "full doubles" needs
    // 64-bit numbers: 16777217 is 2^24 + 1, which a 32-bit float cannot hold, and 4294967297 is
    // 2^32 + 1, past a 32-bit integer. "stores kept through deep arguments" needs x = 9 both to
    // store and to pass its value on through five calls: 9 + 9 gives 18.
    return cases;
}

// Jumps out of with and try blocks, single evaluation of stores that read
// first, and the clone of a clip: played at every version the compiler
// targets for these players.
inline const std::vector<ScriptCase>& VersionCases()
{
    // Most loop cases build a string that shows which blocks ran on the way out. In "break out of
    // try with finally" the first pass adds 0 and f, and the break in the second still runs
    // finally, giving 0ff; with a catch instead, nothing runs on the way out and the result is 0.
    // In "continue out of try inside with inside a loop" the passes add f0, f and f2, while k
    // counts all three: f0ff2,3. A jump that skips a finally block, or leaves a with scope open,
    // changes these strings.
    static const std::vector<ScriptCase> cases = {
        {"conversion functions",
         "trace(int(7 / 2)); trace(int(-7.9)); trace(Number(\"12\") + 1); trace(String(5) + 1);"
         " trace(Boolean(1)); trace(Boolean(0)); var s = String(true); trace(typeof s); trace(typeof Number(\"3\"));",
         {"3", "-7", "13", "51", "true", "false", "string", "number"}, false},
        {"members of literals and of values calls give",
         "trace((255).toString(16)); var x = 5; trace(String(x).substr(0, 1)); trace(String(12345).substr(1, 2));"
         " trace((2.5).toString()); trace((x > 1 ? \"ab\" : \"c\").length); trace(Math.floor(2.7).toString());"
         " function pair() { return [1, 2]; } trace(pair().join(\"-\"));",
         {"ff", "5", "23", "2.5", "2", "2", "1-2"}, true},
        {"break out of try with finally",
         "var b = \"\"; for (var j = 0; j < 3; j++) { try { if (j == 1) break; b += j; } finally { b += \"f\"; } }"
         " trace(b);",
         {"0ff"}, true},
        {"break out of try with catch",
         "var b = \"\"; for (var j = 0; j < 3; j++) { try { if (j == 1) break; b += j; } catch (e) { b += \"c\"; } }"
         " trace(b);",
         {"0"}, true},
        {"break out of with",
         "var o = {n: 0}; var i = 0; while (i < 5) { with (o) { n++; if (n == 2) break; } i++; } trace(o.n + \",\" + i);",
         {"2,1"}, true},
        {"continue out of with",
         "var o = {n: 0}; var s = \"\"; for (var i = 0; i < 4; i++) { with (o) { n++; if (i % 2) continue; } s += i; }"
         " trace(s + \",\" + o.n);",
         {"02,4"}, true},
        {"continue out of try with finally",
         "var s = \"\"; for (var i = 0; i < 3; i++) { try { if (i == 1) continue; s += i; } finally { s += \"f\"; }"
         " s += \"|\"; } trace(s);",
         {"0f|f2f|"}, true},
        {"break out of nested finally blocks",
         "var s = \"\"; while (true) { try { try { s += \"a\"; break; } finally { s += \"1\"; } }"
         " finally { s += \"2\"; } s += \"x\"; } trace(s);",
         {"a12"}, true},
        {"continue out of try inside with inside a loop",
         "var o = {k: 0}; var s = \"\"; for (var i = 0; i < 3; i++) { with (o) { try { k++; if (i == 1) continue; }"
         " finally { s += \"f\"; } s += i; } } trace(s + \",\" + o.k);",
         {"f0ff2,3"}, true},
        {"break out of catch",
         "var s = \"\"; for (var i = 0; i < 3; i++) { try { throw i; } catch (e) { s += e; if (e == 1) break; }"
         " finally { s += \"f\"; } } trace(s);",
         {"0f1f"}, true},
        {"break out of finally",
         "var s = \"\"; for (var i = 0; i < 3; i++) { try { s += i; } finally { if (i == 1) break; s += \"f\"; } }"
         " trace(s);",
         {"0f1"}, true},
        {"break out of a try inside finally",
         "var s = \"\"; for (var i = 0; i < 3; i++) { try { s += i; } finally { try { if (i == 1) break; }"
         " finally { s += \"f\"; } } s += \".\"; } trace(s);",
         {"0f.1f"}, true},
        {"break out of with inside a switch",
         "var o = {v: 1}; var s = \"\"; for (var i = 0; i < 3; i++) { switch (i) { case 1: with (o) { s += v; break; }"
         " default: s += \"d\"; } s += \".\"; } trace(s);",
         {"d.1.d."}, true},
        {"jumps out of blocks inside for in",
         "var o = {a: 1, b: 2, c: 3}; var n = 0, f = 0; for (var k in o) { try { if (o[k] == 2) continue; n += o[k]; }"
         " finally { f++; } } trace(n + \",\" + f); var seen = 0; for (var m in o) { with (o) { seen++; break; } }"
         " trace(seen);",
         {"4,3", "1"}, true},
        {"return out of try inside a loop",
         "function first(list) { for (var i = 0; i < list.length; i++) { try { if (list[i] > 1) return list[i]; }"
         " finally { trace(\"at \" + i); } } return -1; } trace(first([1, 5, 7]));",
         {"at 0", "at 1", "5"}, true},
        {"postfix of an index that steps",
         "var arr = [10, 20, 30]; var i = 0; arr[i++]++; trace(arr); trace(i);", {"11,20,30", "1"}, true},
        {"compound store to a computed index",
         "var calls = 0; function key() { calls++; return \"v\"; } var o = {v: 1}; o[key()] += 5; trace(o.v);"
         " trace(calls); var r = o[key()]++; trace(r + \",\" + o.v + \",\" + calls);",
         {"6", "1", "6,7,2"}, true},
        {"compound store to a member of a call",
         "var made = 0; var held = {v: 1}; function pick() { made++; return held; } pick().v *= 3; pick().v++; ++pick().v;"
         " trace(held.v + \",\" + made);",
         {"5,3"}, true},
        {"duplicateMovieClip and removeMovieClip",
         "_root.createEmptyMovieClip(\"box\", 1); duplicateMovieClip(\"box\", \"box3\", 3);"
         " trace(typeof box3); trace(box3 instanceof MovieClip); trace(box3.getDepth()); duplicateMovieClip(box, \"box4\", 4);"
         " trace(typeof box4); removeMovieClip(\"box3\"); removeMovieClip(box4); trace(typeof box3 + typeof box4);",
         {"movieclip", "true", "3", "movieclip", "undefinedundefined"}, false},
        // setProperty reaches each property by its own number: a size sets
        // the size and leaves the place, a read-only one changes nothing.
        {"setProperty of sizes and read-only properties",
         "_root.createEmptyMovieClip(\"sq\", 11); sq.beginFill(0xFF0000); sq.moveTo(0, 0); sq.lineTo(100, 0);"
         " sq.lineTo(100, 100); sq.lineTo(0, 100); sq.endFill(); sq._x = 7; setProperty(sq, _width, 50);"
         " setProperty(\"sq\", _HEIGHT, 20); setProperty(sq, _currentframe, 3); trace(sq._width);"
         " trace(getProperty(sq, _height)); trace(sq._x); setProperty(sq, _x, 9); trace(sq._x);",
         {"50", "20", "7", "9"}, false},
        // A character constant is its character's code; a block comment left
        // open runs quietly to the end.
        {"number constants", "trace(0x1F); trace(0x101); trace(010); trace(0x); trace(1.5e2); trace(.5); trace(7E-1);",
         {"31", "257", "8", "0", "150", "0.5", "0.7"}, false},
        {"character constants", "var c = #'a'; trace(c); trace(#'\\n' + 1); trace(-#'A'); /* left open trace(0);",
         {"97", "11", "-65"}, false},
    };
    // The store cases count calls, to show that a target is evaluated once although it is both
    // read and written. With v at 1, o[key()] += 5 gives 6 after one call; o[key()]++ then yields
    // the old 6, leaves 7 and brings the calls to 2. pick().v goes 1, 3, 4, 5 with three calls,
    // one for each statement. The comment left open in the last row ends with its own script,
    // since each script is compiled into a block of its own, so it cannot swallow another case.
    return cases;
}

}  // namespace avm1_cases
