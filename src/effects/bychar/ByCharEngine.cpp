// The text-effect engine: ActionScript appended after an "effect2.txt"
// template. It finds the character clips, orders them, calls the
// template's functions every frame, keeps the after images and loops.
#include <string>

#include "effects/bychar/ByCharAS.h"

namespace {

// Each element one line of the library; the order key line is put in
// between the two parts.
const char* const kFunctions[] = {
    "",
    "// ----------------------------------------",
    "// text effect engine",
    "// ----------------------------------------",
    "// [ functions ]",
    "function $av(mc) {",
    "  mc._visible = mc._alpha > 1;",
    "}",
    "function $ord(o) {",
    "  if (o != $pr_ord || o > 13) {",
    "    $pr_ord = o;",
    "    var $ta = new Array();",
    "    for (var $i = 0; $i < $smc.length; $i++) {",
    "      var m = $smc[$i];",
    "      var k = 0;",
    "      if (o < 2) {",
    "        k = m._i;",
    "      } else if (o < 4) {",
    "        k = m.__x * m.__x + m.__y * m.__y;",
    "      } else if (o < 6) {",
    "        k = m.__x;",
    "      } else if (o < 8) {",
    "        k = m.__y;",
    "      } else if (o < 10) {",
    "        k = m.__x + m.__y;",
    "      } else {",
    "        k = m.__x - m.__y;",
    "      }",
    "      k = 20000000 + k;",
    "      if (o >= 14) {",
};

// Carries on $ord after the key line. The index and position keys carry 20000000 because sortOn
// compares as text by default, and eight digits before the point keep numbers in numeric order.
// Orders 12 and 13 use the angle instead, turned to begin at the top and, with y growing downwards
// in Flash, run clockwise: a clip to the right gets 7.8534 % 6.2832 = 1.5702, one below 3.1410.
// Odd orders reverse the sorted list.
const char* const kRest[] = {
    "      } else if (o >= 12) {",
    "        k = (7.8534 + Math.atan2(m.__y, m.__x)) % 6.2832;",
    "      }",
    "      var e = new Object();",
    "      e.$i = $i;",
    "      e.s = k;",
    "      $ta.push(e);",
    "    }",
    "    $ta.sortOn('s');",
    "    if (o % 2 == 1) {",
    "      $ta.reverse();",
    "    }",
    "    var $n = new Array();",
    "    for (var $j = 0; $j < $ta.length; $j++) {",
    "      $n.push($smc[$ta[$j].$i]);",
    "    }",
    "    $smc = $n;",
    "  }",
    "}",
    "// [ find main mc ]",
    "for (var $p in this) {",
    "  if (typeof this[$p] == \"movieclip\") {",
    "    $mmc = this[$p];",
    "  }",
    "}",
    "$mmc.swapDepths(5);",
    "// [ find sub mc's ]",
    "$smc = new Array();",
    "for (var $q in $mmc) {",
    "  if (typeof $mmc[$q] == \"movieclip\") {",
    "    $smc.push($mmc[$q]);",
    "  }",
    "}",
    "$smc.reverse();",
    "// [ count sub mc's ]",
    "$sub_cnt = $smc.length;",
    "// [ keep the after image factor in range ]",
    "if (glow_factor < .1 || glow_factor > .9) {",
    "  glow_factor = .5;",
    "}",
};

// main_init and sub_init run as soon as this block is reached, so whatever they use must stand
// above it. __x and __y keep the places the loop returns to. _i is a character's place before
// sorting and survives $ord, so after images are named and stacked by it: character 3 lies at
// depth 35, its image at 30, just behind. A loop_delay below 0 ends after one run; otherwise that
// many frames pass before the restart.
const char* const kRun[] = {
    "// [ initialize main mc ]",
    "end_effect = 0;",
    "subs_done = 0;",
    "$mmc.__x = $mmc._x;",
    "$mmc.__y = $mmc._y;",
    "main_init($mmc);",
    "$av($mmc);",
    "// [ initialize sub mc's ]",
    "$buf = new Array();",
    "for (var i = 0; i < $sub_cnt; i++) {",
    "  var mc = $smc[i];",
    "  mc._i = i;",
    "  mc.done = mc.$gd = 0;",
    "  mc.__x = mc._x;",
    "  mc.__y = mc._y;",
    "  mc.swapDepths(i * 10 + 5);",
    "  sub_init(mc);",
    "  $av(mc);",
    "  if (glow_delay > 0 && mc._alpha > 1) {",
    "    mc.duplicateMovieClip(\"$gm\" + i, i * 10);",
    "    $mmc[\"$gm\" + i]._alpha = mc._alpha * glow_factor;",
    "  }",
    "}",
    "$ord(sub_order);",
    "",
    "// [ run effect ]",
    "frame = 0;",
    "$loop_tm = loop_delay;",
    "this.onEnterFrame = function() {",
    "  if (end_effect) {",
    "    if (loop_delay < 0) {",
    "      delete this.onEnterFrame;",
    "      onEnd();",
    "    } else if ($loop_tm > 0) {",
    "      $loop_tm--;",
    "    } else {",
    "      $mmc._x = $mmc.__x;",
    "      $mmc._y = $mmc.__y;",
    "      $mmc._xscale = 100;",
    "      $mmc._yscale = 100;",
    "      $mmc._alpha = 100;",
    "      $mmc._rotation = 0;",
    "      subs_done = 0;",
    "      end_effect = 0;",
    "      main_init($mmc);",
    "      $av($mmc);",
    "      for (var i = 0; i < $sub_cnt; i++) {",
    "        var mc = $smc[i];",
    "        var j = mc._i;",
    "        mc._x = mc.__x;",
    "        mc._y = mc.__y;",
    "        mc._xscale = 100;",
    "        mc._yscale = 100;",
    "        mc._alpha = 100;",
    "        mc._rotation = 0;",
    "        mc.done = mc.$gd = 0;",
    "        sub_init(mc);",
    "        $av(mc);",
    "        if (glow_delay > 0) {",
    "          if (mc._alpha > 1) {",
    "            mc.duplicateMovieClip(\"$gm\" + j, j * 10);",
    "            $mmc[\"$gm\" + j]._alpha = mc._alpha * glow_factor;",
    "          } else {",
    "            $mmc[\"$gm\" + j].removeMovieClip();",
    "          }",
    "        }",
    "      }",
    "      $ord(sub_order);",
    "      frame = 0;",
    "      $loop_tm = loop_delay;",
    "      onLoop();",
    "    }",
    "  } else {",
    "    frame++;",
    "    if (!subs_done) {",
    "      $done_cnt = 0;",
    "      $buf_idx = (frame % glow_delay) * $sub_cnt;",
    "      for (var i = 0; i < $sub_cnt; i++) {",
    "        var mc = $smc[i];",
    "        var j = mc._i;",
    "        var g;",
    "        var r;",
    "        if (mc.done) {",
    "          if (glow_delay > 0 && mc.$gd < glow_delay) {",
    "            mc.$gd++;",
    "            if (mc.$gd >= glow_delay && mc._alpha >= 99) {",
    "              $mmc[\"$gm\" + j].removeMovieClip();",
    "            } else {",
};

// A finished character counts in $done_cnt only after its image has used up its glow_delay frames,
// so subs_done waits for the images too. A character at place i starts i * sub_delay frames late:
// with sub_delay 2 the fourth one reaches $sub_fr 1 in frame 7.
const char* const kRunMiddle[] = {
    "            }",
    "          } else {",
    "            $done_cnt++;",
    "          }",
    "        } else {",
    "          var $sub_fr = frame - i * sub_delay;",
    "          if ($sub_fr > 0) {",
    "            sub_effect(mc, $sub_fr);",
    "            $av(mc);",
    "          }",
    "          if (glow_delay > 0) {",
    "            if ($sub_fr - glow_delay > 0) {",
};

// $buf is a ring of glow_delay rows with one slot per character. The slot is read before it is
// written here, so the image lags by glow_delay frames: with glow_delay 3 and 5 characters, frame
// 4 uses slots 5 to 9, last filled in frame 1. At the end a countdown handler stands in for the
// real one while initial_wait is above 0.
const char* const kRunEnd[] = {
    "            }",
    "            $buf[$buf_idx] = [mc._x, mc._y, mc._xscale, mc._yscale, mc._rotation, mc._alpha * glow_factor];",
    "          }",
    "        }",
    "        $buf_idx++;",
    "      }",
    "      if ($sub_cnt == $done_cnt) {",
    "        subs_done = true;",
    "      }",
    "    }",
    "    main_effect($mmc, frame);",
    "    $av($mmc);",
    "  }",
    "};",
    "",
    "if (initial_wait > 0) {",
    "  $e = this.onEnterFrame;",
    "  this.onEnterFrame = function() {",
    "    initial_wait--;",
    "    if (initial_wait <= 0) {",
    "      this.onEnterFrame = $e;",
    "    }",
    "  };",
    "}",
    "// ****************************************",
};

// An after image put where its character stood "glow_delay" frames ago,
// made again when it is gone.
const char* const kAfterImage[] = {
    "              r = $buf[$buf_idx];",
    "              g = $mmc[\"$gm\" + j];",
    "              if (g == undefined) {",
    "                mc.duplicateMovieClip(\"$gm\" + j, j * 10);",
    "                g = $mmc[\"$gm\" + j];",
    "              }",
    "              if (r != undefined) {",
    "                g._x = r[0];",
    "                g._y = r[1];",
    "                g._xscale = r[2];",
    "                g._yscale = r[3];",
    "                g._rotation = r[4];",
    "                g._alpha = r[5];",
    "              }",
    "              $av(g);",
};

// N is deduced from the array, so a block can gain lines without a count to keep in step.
template <size_t N>
void AppendLines(std::string& script, const char* const (&lines)[N])
{
    for (const char* line : lines) {
        script += line;
        script += "\r\n";
    }
}

}  // namespace

// Joins the blocks into one script. They are fragments, several ending inside an open brace, so
// they make valid ActionScript only in this order.
void CByCharAS::AppendEngineLibrary(std::string& script) const
{
    script += "\r\n";
    AppendLines(script, kFunctions);
    // The body of the "o >= 14" branch that kFunctions leaves open and kRest closes. Kinds without
    // a random order get a constant key there.
    script += UsesRandomOrder() ? "        k = Math.random();\r\n" : "        k = 1;\r\n";
    AppendLines(script, kRest);
    script += "// [ assign some predefined values ]\r\n";
    // Writes 25 lines, from deg0 to deg360, such as "deg45 = 45 * Math.PI / 180;". They come
    // before kRun because the template functions it calls may use them.
    for (int angle = 0; angle <= 360; angle += 15)
        script += "deg" + std::to_string(angle) + " = " + std::to_string(angle) + " * Math.PI / 180;\r\n";
    AppendLines(script, kRun);
    // The after image lines go in twice: here for a character that has finished, and after
    // kRunMiddle for one still running.
    AppendLines(script, kAfterImage);
    AppendLines(script, kRunMiddle);
    AppendLines(script, kAfterImage);
    AppendLines(script, kRunEnd);
}
