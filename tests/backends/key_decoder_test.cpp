/*
 * Checks that the bytes a terminal sends turn into the keys a PC keyboard would give. Bytes go in
 * through Feed, and keys come out one at a time through Next, which gives nullopt while no whole
 * key is waiting. Flush settles an unfinished sequence, so the table test flushes before it reads,
 * while the later tests mix Feed and Next on one decoder to watch what it holds between calls.
 * Ctrl-C makes no key: it leaves Next as a DeviceFailure.
 */
#include "backends/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "devices/device_failure.h"
#include "support/device_failure_matcher.h"

namespace zg {
namespace {

Key Ext(unsigned char scanCode) { return ExtendedKey(scanCode); }
Key Plain(char ch) { return Key(1, ch); }

// Every key the bytes make, taking an unfinished sequence at the end as it stands.
std::vector<Key> Decode(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  // Without the flush, a case that ends in a lone ESC or in ESC [ would leave those bytes waiting,
  // and the loop below would stop before them.
  decoder.Flush();
  std::vector<Key> keys;
  while (auto key = decoder.Next()) keys.push_back(*key);
  return keys;
}

TEST(KeyDecoderTest, TerminalSequencesBecomePcKeys) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Key> keys;
  };
  // The keys also fix how much input a bad sequence uses up: ESC [99~x gives one UnknownKey and
  // the x survives, and a broken 0xC3 does not swallow the letter behind it. Such literals are
  // split because \xc3a would be read as one hex escape.
  const std::vector<Case> cases = {
      {"printable", "aZ9 ", {Plain('a'), Plain('Z'), Plain('9'), Plain(' ')}},
      {"CR is Enter", "\r", {Plain(13)}},
      {"LF is Enter", "\n", {Plain(13)}},
      {"CR LF is one Enter", "\r\n", {Plain(13)}},
      {"LF LF is two", "\n\n", {Plain(13), Plain(13)}},
      {"LF CR is two", "\n\r", {Plain(13), Plain(13)}},
      {"DEL is Backspace", "\x7f", {Plain(8)}},
      {"BS is Backspace", "\b", {Plain(8)}},
      {"tab stays", "\t", {Plain(9)}},
      {"xterm cursor keys", "\x1b[A\x1b[B\x1b[C\x1b[D", {Ext(72), Ext(80), Ext(77), Ext(75)}},
      {"application cursor keys", "\x1bOA\x1bOD", {Ext(72), Ext(75)}},
      {"Home End", "\x1b[H\x1b[F\x1bOH\x1bOF", {Ext(71), Ext(79), Ext(71), Ext(79)}},
      {"vt220 editing keys",
       "\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~",
       {Ext(71), Ext(82), Ext(83), Ext(79), Ext(73), Ext(81)}},
      {"rxvt Home End", "\x1b[7~\x1b[8~", {Ext(71), Ext(79)}},
      {"F1-F4 as SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {Ext(59), Ext(60), Ext(61), Ext(62)}},
      {"F1-F5 as vt220",
       "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
       {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
      {"F6-F12",
       "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
       {Ext(64), Ext(65), Ext(66), Ext(67), Ext(68), Ext(133), Ext(134)}},
      {"Linux console F1-F5", "\x1b[[A\x1b[[E", {Ext(59), Ext(63)}},
      {"modifiers are dropped", "\x1b[1;5A\x1b[3;2~", {Ext(72), Ext(83)}},
      {"unknown sequence is one ignored key", "\x1b[99~x", {UnknownKey(), Plain('x')}},
      {"unknown final letter", "\x1b[Zx", {UnknownKey(), Plain('x')}},
      {"lone ESC", "\x1b", {Plain(27)}},
      {"ESC then a letter (Alt)", "\x1bx", {Plain(27), Plain('x')}},
      {"ESC ESC", "\x1b\x1b", {Plain(27), Plain(27)}},
      {"ESC [ cut short", "\x1b[", {Plain(27), Plain('[')}},
      {"UTF-8 with a CP437 code",
       "\xc3\xa9\xc3\x9f\xc2\xb5",
       {Plain('\x82'), Plain('\xe1'), Plain('\xe6')}},
      {"UTF-8 block character", "\xe2\x96\x88", {Plain('\xdb')}},
      {"UTF-8 without a CP437 code", "\xe2\x82\xac!", {UnknownKey(), Plain('!')}},
      {"four-byte UTF-8", "\xf0\x9f\x98\x80", {UnknownKey()}},
      {"stray continuation byte",
       "\x80"
       "a",
       {UnknownKey(), Plain('a')}},
      {"broken UTF-8",
       "\xc3"
       "a",
       {UnknownKey(), Plain('a')}},
      {"overlong UTF-8", "\xe0\x80\xa9", {UnknownKey()}},
      {"UTF-8 cut short", "\xe2\x96", {UnknownKey()}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.keys) << c.what;
}

TEST(KeyDecoderTest, WaitsForTheRestOfASequenceUntilFlushed) {
  KeyDecoder decoder;
  decoder.Feed("a\x1b[");
  EXPECT_EQ(decoder.Next(), Plain('a'));
  EXPECT_EQ(decoder.Next(), std::nullopt);
  // A nullopt alone does not tell an empty decoder from one that holds half a sequence; Unfinished
  // does.
  EXPECT_TRUE(decoder.Unfinished());
  decoder.Feed("A");
  EXPECT_EQ(decoder.Next(), Ext(72));

  // The first of three UTF-8 bytes: E2 96 88 is U+2588, the full block, which is code 0xDB.
  decoder.Feed("\xe2");
  EXPECT_EQ(decoder.Next(), std::nullopt);
  decoder.Feed("\x96\x88");
  EXPECT_EQ(decoder.Next(), Plain('\xdb'));

  // More bytes after a flush are a new start: ESC followed by [A in time is Up.
  decoder.Feed("\x1b");
  // No Next stands between this flush and the new bytes. A Next here would take the ESC out as the
  // Escape key.
  decoder.Flush();
  decoder.Feed("[A");
  EXPECT_EQ(decoder.Next(), Ext(72));
  EXPECT_FALSE(decoder.Unfinished());
}

TEST(KeyDecoderTest, CtrlCEndsTheProgramInsteadOfBeingAKey) {
  KeyDecoder decoder;
  decoder.Feed("a\x03");
  EXPECT_EQ(decoder.Next(), Plain('a'));
  // The throw comes from Next when the turn of byte 3 arrives, so the key before it is still
  // delivered.
  EXPECT_THAT([&] { decoder.Next(); }, ThrowsDeviceFailure(EXIT_INTERRUPTED));
}

}  // namespace
}  // namespace zg
