package zq.components {
import flash.events.MouseEvent;
import flash.media.Sound;

// A button that plays a sound when the pointer comes over it and another
// when it is pressed, as a script sets them.
public class GUI_SoundButton extends GUI_Button {
    public var overSound:Sound;
    public var downSound:Sound;

    public function GUI_SoundButton() {
        super();
        addEventListener(MouseEvent.ROLL_OVER, function(e:MouseEvent):void {
            if (overSound != null) overSound.play();
        });
        addEventListener(MouseEvent.MOUSE_DOWN, function(e:MouseEvent):void {
            if (downSound != null) downSound.play();
        });
    }
}
}
