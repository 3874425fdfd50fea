// A document class and the classes after its package, using one another's
// members from plain names, this, closures, static code, typed objects and
// class names: read back by the code tests and played by Ruffle.
#pragma once

inline const char* const kOwnMemberSource =
    "package {\nimport flash.display.Sprite;\nimport flash.utils.Proxy;\nimport flash.utils.flash_proxy;\n"
    "public class Main extends Sprite {\n"
    "  public function Main() {\n"
    "    var k:Kid = new Kid(); trace(k.run());\n"
    "    trace(k.tag, k.size, Base.count, Base.bump(), k.hide(\"p\"), k.spawn() is Kid, k.note);\n"
    "    var b:Bag = new Bag(); trace(b.held, b.other, ask(b));\n"
    "  }\n"
    "  public function ask(p:Bag):* { return p.held; }\n"
    "}\n}\n"
    // The classes after the package see only the imports after it.
    "import flash.display.Sprite;\nimport flash.utils.Proxy;\nimport flash.utils.flash_proxy;\n"
    "class Base extends Sprite {\n"
    "  protected var shade:int = 1;\n"
    "  internal var tag:String = \"t\";\n"
    "  private var secret:int = 2;\n"
    "  public static var count:int = 0;\n"
    "  protected static const LIMIT:int = 9;\n"
    "  public function get size():int { return secret; }\n"
    "  public function set size(v:int):void { secret = v; }\n"
    "  public function Base() { count++; }\n"
    "  public static function bump():int { count += LIMIT; return count; }\n"
    "}\n"
    "dynamic class Kid extends Base {\n"
    "  private var own:Number = 0.5;\n"
    "  public var made:Class = Kid;\n"
    "  public function spawn():Object { return new made(); }\n"
    "  public function run():String {\n"
    "    shade += 1; this.tag = \"k\"; size = 4; this.x = 2;\n"
    "    var f:Function = function():int { return shade * 10; };\n"
    "    return shade + tag + size + count + LIMIT + own + this.x + this.y + f() + this.extra;\n"
    "  }\n"
    "  public function later():Function { return function():Number { return shade + this.alpha; }; }\n"
    "  public function hide(secret:String):String {\n"
    "    var tag:String = \"L\";\n"
    "    var g:Function = function():String { return tag + secret + own; };\n"
    "    return g();\n"
    "  }\n"
    "}\n"
    "dynamic class Bag extends Proxy {\n"
    "  public var held:int = 1;\n"
    "  override flash_proxy function getProperty(name:*):* { return \"got \" + name; }\n"
    "}\n";

// What the movie traces.
inline const char* const kOwnMemberLines[] = {"2k4190.52020undefined", "k 4 1 10 Lp0.5 true undefined",
                                              "1 got other 1"};
