package zq.core {
import flash.display.DisplayObject;
import flash.display.DisplayObjectContainer;
import flash.display.Graphics;
import flash.display.MovieClip;

// The base of the components a published movie carries: a placed
// instance's class sets it up in __setup (its size, its skin's colours,
// its values), and it draws itself once that is done.
public class UIComponent extends MovieClip {
    protected var boxWidth:Number;
    protected var boxHeight:Number;
    protected var colors:Array;
    protected var bevel:Array;

    public function UIComponent() {
        super();
        boxWidth = 100;
        boxHeight = 22;
        colors = [];
        bevel = [2, 45];
        createChildren();
        __setup();
        draw();
    }

    protected function createChildren():void {
    }

    protected function __setup():void {
    }

    protected function draw():void {
    }

    // What a component opens beyond its box (a sub-menu, a palette) lies
    // over what was placed after it: the component and each clip holding
    // it go to the top of their parents.
    protected function bringToFront():void {
        var child:DisplayObject = this;
        while (child.parent != null && child.parent != child.stage) {
            var holder:DisplayObjectContainer = child.parent;
            holder.setChildIndex(child, holder.numChildren - 1);
            child = holder;
        }
    }

    public function setSize(w:Number, h:Number):void {
        boxWidth = w;
        boxHeight = h;
        draw();
    }

    // The skin's set-up hands on the colours and the bevel of the
    // component's properties.
    public function applyColors(c:Array, s:Array):void {
        colors = c;
        bevel = s;
    }

    protected function colorAt(index:int, fallback:uint):uint {
        if (colors == null || index >= colors.length)
            return fallback;
        return uint(colors[index]);
    }

    protected function box(g:Graphics, x:Number, y:Number, w:Number, h:Number, fill:uint, line:uint):void {
        g.lineStyle(1, line);
        g.beginFill(fill);
        g.drawRect(x, y, w, h);
        g.endFill();
    }

    protected function darker(color:uint):uint {
        var r:uint = ((color >> 16) & 0xFF) * 3 / 4;
        var g:uint = ((color >> 8) & 0xFF) * 3 / 4;
        var b:uint = (color & 0xFF) * 3 / 4;
        return (r << 16) | (g << 8) | b;
    }
}
}
