package zq.components {
import flash.events.Event;
import flash.events.MouseEvent;
import zq.core.UIComponent;

// A scroll bar, and the slider built on it: an arrow at each end moves the
// position a line, a press on the track moves it to the point pressed.
// Every move sends a change event.
public class ScrollBar extends UIComponent {
    // 1 horizontal, 0 vertical.
    public var orientation:int;
    public var scrollPosition:Number;
    public var lineScrollSize:Number;
    public var pageSize:Number;
    public var minScrollPosition:Number;
    public var maxScrollPosition:Number;
    // A bar whose range is empty takes no clicks.
    public var autoDisable:Boolean;

    public function ScrollBar() {
        super();
    }

    override protected function createChildren():void {
        orientation = 0;
        scrollPosition = 0;
        lineScrollSize = 1;
        pageSize = 0;
        minScrollPosition = 0;
        maxScrollPosition = 100;
        autoDisable = true;
        boxWidth = 16;
        boxHeight = 100;
        addEventListener(MouseEvent.MOUSE_DOWN, onPress);
    }

    public function setScrollProperties(page:Number, min:Number, max:Number):void {
        pageSize = page;
        minScrollPosition = min;
        maxScrollPosition = max;
        moveTo(scrollPosition, false);
    }

    // Moves the position within the range; a move the user made is told.
    public function moveTo(value:Number, tell:Boolean):void {
        var low:Number = Math.min(minScrollPosition, maxScrollPosition);
        var high:Number = Math.max(minScrollPosition, maxScrollPosition);
        var next:Number = Math.max(low, Math.min(high, value));
        var moved:Boolean = next != scrollPosition;
        scrollPosition = next;
        draw();
        if (tell && moved)
            dispatchEvent(new Event(Event.CHANGE));
    }

    private function length():Number {
        return orientation == 1 ? boxWidth : boxHeight;
    }

    private function thickness():Number {
        return orientation == 1 ? boxHeight : boxWidth;
    }

    private function range():Number {
        return maxScrollPosition - minScrollPosition;
    }

    override protected function draw():void {
        var along:Number = length();
        var across:Number = thickness();
        var arrow:Number = Math.min(across, along / 3);
        var track:Number = along - 2 * arrow;
        // Never longer than the track: a wide, short bar keeps it inside.
        var thumb:Number = Math.min(track, Math.max(across / 2, Math.min(track, 12)));
        var at:Number = arrow;
        if (range() != 0)
            at = arrow + (track - thumb) * (scrollPosition - minScrollPosition) / range();
        graphics.clear();
        if (orientation == 1) {
            box(graphics, 0, 0, along, across, colorAt(0, 0x9E876D), colorAt(0, 0x9E876D));
            box(graphics, 0, 0, arrow, across, colorAt(2, 0xE6D8B8), colorAt(3, 0x9E876D));
            box(graphics, along - arrow, 0, arrow, across, colorAt(2, 0xE6D8B8), colorAt(3, 0x9E876D));
            box(graphics, at, 0, thumb, across, colorAt(1, 0xE6D8B8), colorAt(3, 0x9E876D));
        } else {
            box(graphics, 0, 0, across, along, colorAt(0, 0x9E876D), colorAt(0, 0x9E876D));
            box(graphics, 0, 0, across, arrow, colorAt(2, 0xE6D8B8), colorAt(3, 0x9E876D));
            box(graphics, 0, along - arrow, across, arrow, colorAt(2, 0xE6D8B8), colorAt(3, 0x9E876D));
            box(graphics, 0, at, across, thumb, colorAt(1, 0xE6D8B8), colorAt(3, 0x9E876D));
        }
    }

    private function onPress(e:MouseEvent):void {
        if (autoDisable && range() == 0)
            return;
        var along:Number = length();
        var arrow:Number = Math.min(thickness(), along / 3);
        var point:Number = orientation == 1 ? mouseX : mouseY;
        var step:Number = range() < 0 ? -lineScrollSize : lineScrollSize;
        if (point < arrow) {
            moveTo(scrollPosition - step, true);
        } else if (point >= along - arrow) {
            moveTo(scrollPosition + step, true);
        } else {
            var share:Number = (point - arrow) / (along - 2 * arrow);
            moveTo(minScrollPosition + Math.round(share * range()), true);
        }
    }
}
}
