package zq.components {
import flash.display.DisplayObject;
import flash.display.Shape;
import flash.display.Sprite;
import flash.events.Event;
import flash.events.MouseEvent;
import zq.core.UIComponent;

// A framed view onto content larger than itself: a scroll bar on the right
// and one below when the content is taller or wider than the view, and the
// content dragged about with the mouse. Every scroll sends a scroll event.
public class ScrollPane extends UIComponent {
    public var vScrollBar:ScrollBar;
    public var hScrollBar:ScrollBar;
    public var scrollDrag:Boolean;
    public var backgroundColor:uint;
    protected var holder:Sprite;
    private var window:Shape;
    private var content:DisplayObject;
    private var dragX:Number;
    private var dragY:Number;
    private var startH:Number;
    private var startV:Number;
    private static const BAR:Number = 16;

    public function ScrollPane() {
        super();
    }

    override protected function createChildren():void {
        boxWidth = 200;
        boxHeight = 150;
        backgroundColor = 0xFFFFFF;
        scrollDrag = true;
        content = null;
        holder = new Sprite();
        addChild(holder);
        window = new Shape();
        addChild(window);
        holder.mask = window;
        vScrollBar = new ScrollBar();
        vScrollBar.addEventListener(Event.CHANGE, onScroll);
        addChild(vScrollBar);
        hScrollBar = new ScrollBar();
        hScrollBar.orientation = 1;
        hScrollBar.addEventListener(Event.CHANGE, onScroll);
        addChild(hScrollBar);
        holder.addEventListener(MouseEvent.MOUSE_DOWN, onDragStart);
    }

    // The content shown from its top left; null empties the pane.
    public function setContentObject(item:DisplayObject):void {
        if (content != null && content.parent == holder)
            holder.removeChild(content);
        content = item;
        if (content != null)
            holder.addChild(content);
        vScrollBar.scrollPosition = 0;
        hScrollBar.scrollPosition = 0;
        draw();
    }

    public function get contentObject():DisplayObject {
        return content;
    }

    // After the content changed its size.
    public function update():void {
        draw();
    }

    protected function contentWidth():Number {
        return content == null ? 0 : content.width;
    }

    protected function contentHeight():Number {
        return content == null ? 0 : content.height;
    }

    // The view's size once the bars the content needs take their room.
    protected function viewWidth():Number {
        return Math.max(1, needsVertical() ? boxWidth - BAR : boxWidth);
    }

    protected function viewHeight():Number {
        return Math.max(1, needsHorizontal() ? boxHeight - BAR : boxHeight);
    }

    // A bar the other one makes needed counts too.
    private function needsVertical():Boolean {
        var w:Number = contentWidth();
        var h:Number = contentHeight();
        return h > boxHeight || (w > boxWidth && h > boxHeight - BAR);
    }

    private function needsHorizontal():Boolean {
        var w:Number = contentWidth();
        var h:Number = contentHeight();
        return w > boxWidth || (h > boxHeight && w > boxWidth - BAR);
    }

    override protected function draw():void {
        if (vScrollBar == null)
            return;
        var w:Number = viewWidth();
        var h:Number = viewHeight();
        graphics.clear();
        box(graphics, 0, 0, boxWidth, boxHeight, backgroundColor, colorAt(3, 0x9E876D));
        window.graphics.clear();
        window.graphics.beginFill(0);
        window.graphics.drawRect(0, 0, w, h);
        window.graphics.endFill();
        var tall:Boolean = needsVertical();
        var wide:Boolean = needsHorizontal();
        vScrollBar.visible = tall;
        hScrollBar.visible = wide;
        vScrollBar.applyColors(colors, bevel);
        hScrollBar.applyColors(colors, bevel);
        vScrollBar.x = w;
        vScrollBar.setSize(BAR, h);
        vScrollBar.lineScrollSize = 10;
        vScrollBar.setScrollProperties(h, 0, tall ? Math.ceil(contentHeight() - h) : 0);
        hScrollBar.y = h;
        hScrollBar.setSize(w, BAR);
        hScrollBar.lineScrollSize = 10;
        hScrollBar.setScrollProperties(w, 0, wide ? Math.ceil(contentWidth() - w) : 0);
        holder.x = -hScrollBar.scrollPosition;
        holder.y = -vScrollBar.scrollPosition;
    }

    private function onScroll(e:Event):void {
        holder.x = -hScrollBar.scrollPosition;
        holder.y = -vScrollBar.scrollPosition;
        dispatchEvent(new Event(Event.SCROLL));
    }

    private function onDragStart(e:MouseEvent):void {
        if (!scrollDrag || stage == null)
            return;
        dragX = mouseX;
        dragY = mouseY;
        startH = hScrollBar.scrollPosition;
        startV = vScrollBar.scrollPosition;
        stage.addEventListener(MouseEvent.MOUSE_MOVE, onDragMove);
        stage.addEventListener(MouseEvent.MOUSE_UP, onDragEnd);
    }

    private function onDragMove(e:MouseEvent):void {
        hScrollBar.moveTo(startH - (mouseX - dragX), true);
        vScrollBar.moveTo(startV - (mouseY - dragY), true);
    }

    private function onDragEnd(e:MouseEvent):void {
        if (stage == null)
            return;
        stage.removeEventListener(MouseEvent.MOUSE_MOVE, onDragMove);
        stage.removeEventListener(MouseEvent.MOUSE_UP, onDragEnd);
    }
}
}
