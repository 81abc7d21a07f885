/*
 * Draws a four-character captcha and reduces its text to a digest. DrawCaptcha picks every random
 * value from the desktop's system port, drawing the characters first, then the lines, then the
 * points. It returns CaptchaDigest of the text, so the plain text is never handed back.
 */
#include "console/captcha.h"

#include "core/text_codec.h"
#include "core/text_ops.h"
#include "kit/desktop.h"

namespace console {

std::string CaptchaDigest(const std::string& text) {
    return core::Md5OfText(core::LowerAscii(text), false, false, true);
}

std::string DrawCaptcha(kit::Window& window, const std::string& canvasName) {
    kit::SystemPorts& system = window.desktop().system();
    const auto random = [&](int low, int high) { return system.RandomBetween(low, high); };
    kit::Control& canvas = window[canvasName];
    canvas.CanvasErase(kit::Rgb(255, 255, 255));
    std::string text;
    // A random class picks a digit, an upper-case letter or a lower-case letter, using the ASCII
    // ranges 48–57, 65–90 and 97–122. All three candidates are drawn on every pass whichever class
    // wins, so each character uses the same count of random calls.
    for (int i = 1; i <= 4; ++i) {
        const int charClass = random(1, 3);
        const int digit = random(48, 57);
        const int upper = random(65, 90);
        const int lower = random(97, 122);
        const char c = static_cast<char>(charClass == 1 ? digit : charClass == 2 ? upper : lower);
        kit::CanvasFont font;
        font.size = random(15, 20);
        font.bold = random(1, 2) == 1;
        font.italic = random(1, 2) == 1;
        const kit::Colour red = static_cast<kit::Colour>(random(2, 255));  // 0x00BBGGRR: red only
        font.angle = random(80, 100);                                      // tenths of a degree
        // Characters step about 16 to 19 pixels to the right, and the first always starts at x =
        // 0. For example, a step of 17 puts the fourth character at 51.
        const int x = random(16, 19) * (i - 1);
        const int y = random(1, 3);
        canvas.CanvasText(x, y, std::string(1, c), red, font);
        text += c;
    }
    const int width = canvas.width();
    const int lines = random(3, 5);
    for (int line = 0; line < lines; ++line) {
        const kit::Colour colour = static_cast<kit::Colour>(random(2, 255));
        const int x1 = random(1, width);
        const int y1 = random(1, width);
        const int x2 = random(1, width);
        const int y2 = random(1, width);
        canvas.CanvasLine(x1, y1, x2, y2, colour);
    }
    // One hundred points in random colours are scattered over an area of 96 by 32 pixels.
    for (int point = 0; point < 100; ++point) {
        const int x = random(1, 96);
        const int y = random(1, 32);
        canvas.CanvasPoint(x, y, static_cast<kit::Colour>(random(1, 255)));
    }
    return CaptchaDigest(text);
}

}  // namespace console
