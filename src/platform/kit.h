// The game kit's operations as the game calls them: window and system, drawing,
// text, input, text entry, sound and timing, chance. Everything above this layer
// sees only these free functions; all text passed in and out is CP932.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/format.h"

// ---- constants ------------------------------------------------------------

inline constexpr int DX_CHARCODEFORMAT_SHIFTJIS = 932;
inline constexpr int DX_SCREEN_BACK = -2;
inline constexpr int DX_SCREEN_FRONT = -3;
inline constexpr int DX_DEFAULT_FONT_HANDLE = -1;
inline constexpr int DX_CHARSET_DEFAULT = -1;

inline constexpr int DX_CHECKINPUT_KEY = 1;
inline constexpr int DX_CHECKINPUT_PAD = 2;
inline constexpr int DX_CHECKINPUT_MOUSE = 4;
inline constexpr int DX_CHECKINPUT_ALL = 7;

inline constexpr int MOUSE_INPUT_LEFT = 1;
inline constexpr int MOUSE_INPUT_RIGHT = 2;
inline constexpr int MOUSE_INPUT_MIDDLE = 4;

inline constexpr int DX_PLAYTYPE_NORMAL = 0;  // play and wait for the end
inline constexpr int DX_PLAYTYPE_BACK = 1;    // play in the background
inline constexpr int DX_PLAYTYPE_LOOP = 3;    // loop in the background

// DirectInput scan codes used by the game.
inline constexpr int KEY_INPUT_ESCAPE = 1;
inline constexpr int KEY_INPUT_1 = 2;
inline constexpr int KEY_INPUT_2 = 3;
inline constexpr int KEY_INPUT_3 = 4;
inline constexpr int KEY_INPUT_4 = 5;
inline constexpr int KEY_INPUT_5 = 6;
inline constexpr int KEY_INPUT_6 = 7;
inline constexpr int KEY_INPUT_7 = 8;
inline constexpr int KEY_INPUT_8 = 9;
inline constexpr int KEY_INPUT_9 = 10;
inline constexpr int KEY_INPUT_0 = 11;
inline constexpr int KEY_INPUT_MINUS = 12;
inline constexpr int KEY_INPUT_BACK = 14;
inline constexpr int KEY_INPUT_TAB = 15;
inline constexpr int KEY_INPUT_Q = 16;
inline constexpr int KEY_INPUT_W = 17;
inline constexpr int KEY_INPUT_E = 18;
inline constexpr int KEY_INPUT_R = 19;
inline constexpr int KEY_INPUT_T = 20;
inline constexpr int KEY_INPUT_Y = 21;
inline constexpr int KEY_INPUT_U = 22;
inline constexpr int KEY_INPUT_I = 23;
inline constexpr int KEY_INPUT_O = 24;
inline constexpr int KEY_INPUT_P = 25;
inline constexpr int KEY_INPUT_RETURN = 28;
inline constexpr int KEY_INPUT_LCONTROL = 29;
inline constexpr int KEY_INPUT_A = 30;
inline constexpr int KEY_INPUT_S = 31;
inline constexpr int KEY_INPUT_D = 32;
inline constexpr int KEY_INPUT_F = 33;
inline constexpr int KEY_INPUT_G = 34;
inline constexpr int KEY_INPUT_H = 35;
inline constexpr int KEY_INPUT_J = 36;
inline constexpr int KEY_INPUT_K = 37;
inline constexpr int KEY_INPUT_L = 38;
inline constexpr int KEY_INPUT_LSHIFT = 42;
inline constexpr int KEY_INPUT_Z = 44;
inline constexpr int KEY_INPUT_X = 45;
inline constexpr int KEY_INPUT_C = 46;
inline constexpr int KEY_INPUT_V = 47;
inline constexpr int KEY_INPUT_B = 48;
inline constexpr int KEY_INPUT_N = 49;
inline constexpr int KEY_INPUT_M = 50;
inline constexpr int KEY_INPUT_RSHIFT = 54;
inline constexpr int KEY_INPUT_MULTIPLY = 55;
inline constexpr int KEY_INPUT_LALT = 56;
inline constexpr int KEY_INPUT_SPACE = 57;
inline constexpr int KEY_INPUT_CAPSLOCK = 58;
inline constexpr int KEY_INPUT_F1 = 59;
inline constexpr int KEY_INPUT_NUMPAD7 = 71;
inline constexpr int KEY_INPUT_NUMPAD8 = 72;
inline constexpr int KEY_INPUT_NUMPAD9 = 73;
inline constexpr int KEY_INPUT_SUBTRACT = 74;
inline constexpr int KEY_INPUT_NUMPAD4 = 75;
inline constexpr int KEY_INPUT_NUMPAD5 = 76;
inline constexpr int KEY_INPUT_NUMPAD6 = 77;
inline constexpr int KEY_INPUT_ADD = 78;
inline constexpr int KEY_INPUT_NUMPAD1 = 79;
inline constexpr int KEY_INPUT_NUMPAD2 = 80;
inline constexpr int KEY_INPUT_NUMPAD3 = 81;
inline constexpr int KEY_INPUT_NUMPAD0 = 82;
inline constexpr int KEY_INPUT_DECIMAL = 83;
inline constexpr int KEY_INPUT_KANA = 112;
inline constexpr int KEY_INPUT_KANJI = 148;
inline constexpr int KEY_INPUT_NUMPADENTER = 156;
inline constexpr int KEY_INPUT_RCONTROL = 157;
inline constexpr int KEY_INPUT_DIVIDE = 181;
inline constexpr int KEY_INPUT_RALT = 184;
inline constexpr int KEY_INPUT_HOME = 199;
inline constexpr int KEY_INPUT_UP = 200;
inline constexpr int KEY_INPUT_PGUP = 201;
inline constexpr int KEY_INPUT_LEFT = 203;
inline constexpr int KEY_INPUT_RIGHT = 205;
inline constexpr int KEY_INPUT_END = 207;
inline constexpr int KEY_INPUT_DOWN = 208;
inline constexpr int KEY_INPUT_PGDN = 209;
inline constexpr int KEY_INPUT_INSERT = 210;
inline constexpr int KEY_INPUT_DELETE = 211;

// ---- window and system ----------------------------------------------------

int SetUseCharCodeFormat(int code_page);
int SetGraphMode(int width, int height, int color_bits, int refresh_rate = 60);
int ChangeWindowMode(int window_flag);
int SetMainWindowText(const char* title);
int SetWindowIconID(int id);
int SetWindowUserCloseEnableFlag(int flag);
int SetAlwaysRunFlag(int flag);
int SetOutApplicationLogValidFlag(int flag);
int DxLib_Init();
int DxLib_End();
int ProcessMessage();  // 0 while the window lives, -1 once it is gone
int GetActiveFlag();
int GetWindowModeFlag();
int SetMouseDispFlag(int flag);

// ---- drawing ---------------------------------------------------------------

int SetDrawScreen(int screen);
int ClearDrawScreen();
int ScreenFlip();
unsigned int GetColor(int r, int g, int b);
// The end corner (x2, y2) is exclusive, filled or outlined.
int DrawBox(int x1, int y1, int x2, int y2, unsigned int color, int fill);
int DrawLine(int x1, int y1, int x2, int y2, unsigned int color);
int DrawPixel(int x, int y, unsigned int color);
// Drawing reaches only (x1, y1)-(x2, y2), end exclusive, until the area is
// set again; (0, 0)-(640, 480) is the whole screen.
int SetDrawArea(int x1, int y1, int x2, int y2);
int LoadGraph(const char* path);  // handle, or -1
int LoadGraphScreen(int x, int y, const char* path, int trans);
int DeleteGraph(int handle);
int GetGraphSize(int handle, int* width, int* height);
int DrawGraph(int x, int y, int handle, int trans);
int DrawTurnGraph(int x, int y, int handle, int trans);
int DrawRotaGraph(int cx, int cy, double scale, double angle, int handle, int trans, int turn = 0);
// Corners in the order top-left, top-right, bottom-right, bottom-left.
int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle, int trans);

// ---- text ------------------------------------------------------------------

int SetFontSize(int size);
int GetFontSize();
int ChangeFont(const char* face, int char_set = DX_CHARSET_DEFAULT);
int CreateFontToHandle(const char* face, int size, int thick, int font_type = -1, int char_set = DX_CHARSET_DEFAULT,
                       int edge_size = -1, int italic = 0);
int DeleteFontToHandle(int font);
int DrawString(int x, int y, const char* text, unsigned int color);
int DrawVString(int x, int y, const char* text, unsigned int color);
int DrawStringToHandle(int x, int y, const char* text, unsigned int color, int font);
int DrawVStringToHandle(int x, int y, const char* text, unsigned int color, int font);
int GetDrawStringWidth(const char* text, int byte_len);
int GetDrawStringWidthToHandle(const char* text, int byte_len, int font);

// Formatted drawing: each conversion of the format is filled from the argument
// actually passed, so a mismatched format draws wrong text but never crashes.
template <class... Args>
int DrawFormatString(int x, int y, unsigned int color, const char* fmt, const Args&... args) {
  return DrawString(x, y, format_checked(fmt, {FormatArg(args)...}).c_str(), color);
}
template <class... Args>
int DrawFormatVString(int x, int y, unsigned int color, const char* fmt, const Args&... args) {
  return DrawVString(x, y, format_checked(fmt, {FormatArg(args)...}).c_str(), color);
}
template <class... Args>
int DrawFormatStringToHandle(int x, int y, unsigned int color, int font, const char* fmt, const Args&... args) {
  return DrawStringToHandle(x, y, format_checked(fmt, {FormatArg(args)...}).c_str(), color, font);
}

// ---- input -----------------------------------------------------------------

// A key or button pressed and released while the game did not look (between
// two queries of it) still reads as one press to the next query that looks:
// held, for as long as it really was, the mouse where it went down.
int CheckHitKeyAll(int check_type = DX_CHECKINPUT_ALL);
int CheckHitKey(int key);
int ClearInputCharBuf();
int GetMousePoint(int* x, int* y);
int GetMouseInput();

// ---- text entry ------------------------------------------------------------

// 1 on a completed entry, 2 when cancelled with Esc, -1 when the window is gone.
int KeyInputString(int x, int y, int max_bytes, char* buffer, int cancel_ok);
// The typed number within min..max; max + 1 on cancel; min - 1 when the window is gone.
int KeyInputNumber(int x, int y, int max_value, int min_value, int cancel_ok);
int MakeKeyInput(int max_bytes, int cancel_ok, int single_byte_only, int digits_only, int double_byte_only = 0,
                 int enable_newline = 0);
int SetActiveKeyInput(int handle);
int SetKeyInputString(const char* text, int handle);
int CheckKeyInput(int handle);  // 0 typing, 1 confirmed, 2 cancelled, -1 failed
int DrawKeyInputString(int x, int y, int handle);
int DrawKeyInputModeString(int x, int y);
int GetKeyInputString(char* buffer, int handle);
int DeleteKeyInput(int handle);

// ---- sound and timing ------------------------------------------------------

int LoadSoundMem(const char* path, int buffer_count = 3);  // handle, or -1
int DeleteSoundMem(int handle);
int PlaySoundMem(int handle, int play_type, int top_position = 1);
int StopSoundMem(int handle);
int CheckSoundMem(int handle);  // 1 playing, 0 not, -1 bad handle
int PlayMusic(const char* path, int play_type);
int StopMusic();
int CheckMusic();
int WaitTimer(int ms);  // waits, pumping the window's messages
int GetNowCount();      // milliseconds
void Sleep(unsigned int ms);

// ---- chance ----------------------------------------------------------------

// Uniform over 0..n inclusive; n <= 0 gives 0 and still counts as one draw.
int GetRand(int n);

// ---- the input wait --------------------------------------------------------

// Calls of the layer itself, beyond the kit, for the game's input wait.
namespace plat {

// The release half of the input wait asks this in place of CheckHitKeyAll:
// the any-input value of what is held from before, that is down and already
// seen by a query. A press made since the game last looked (still down, or
// latched after it came up) is left for the press half to see. Ends the hold
// of latched presses that a query has already seen: they have counted.
int held_from_before();
// Whether one key is down now, without counting as a look at the input: the
// test made at every step of a bout that nobody may be watching. The
// headless backend's scripted input does not move on for it.
int key_down_peek(int key);
// Waits until a window or input event arrives or ms pass, blocking in the
// display's event wait; headless, one millisecond of the virtual clock passes,
// the step the waits have always taken. The caller pumps afterwards.
void wait_event(int ms);

// Long work begins (a fast-forward or a day of it, a save, a slot save or
// load, a new world, an export): the presses made from now until a screen
// next waits for one are a backlog, not answers to that screen. The next
// wait for a press (the release half of the input wait, or a waiting
// screen's turn) drops them (drop_backlog) before it looks.
void input_backlog_mark();

// Puts the picture presented last on the display at once, where the pacing
// of pictures (which keeps a present from waiting for the display) would
// hold it back until a later pump: for a picture that stays in view while
// the game works without pumping.
void show_presented();

// Whether the game's window is open: DxLib_Init has made it, and it is
// neither gone nor shut down.
bool window_open();
// Says a failure that ends the game where the player can read it: `text`
// (CP932, its lines separated by '\n') on standard error, always, and, while
// no game window is open to show it, in a message box of the desktop (the
// window backend; headless, standard error alone). An open game window shows
// it as the game draws it.
void failure_say(const std::string& text);
// The same for a text in the system's own bytes (UTF-8 words, a path as the
// system gives it): standard error takes its bytes as they are.
void failure_say_host(const std::string& text);

}  // namespace plat
