// gointerp/lib/json_scanner.h: the scanner, a byte-at-a-time state machine
// over JSON text giving the error texts and offsets of Go's reader.
// Private to encoding/json.
//
// core::ValidJSON checks documents far faster; the scanner runs where its
// texts are needed (an invalid document's error), where the bytes must be
// walked one by one anyway (Compact, Indent, the stream Decoder's value
// ends), and where the decoder checks the rest of an input a method changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gointerp/lib/json_internal.h"

namespace gointerp::lib::json {

// Fed one byte at a time (Step), it says what the byte was. Each state is
// a member function the next byte goes to (step_), and parse_ holds what
// each open object or array expects next, so that a byte costs one
// indirect call and no lookup.
class Scanner {
 public:
  // What Step says of a byte. The values from kSkipSpace on are the ones
  // Compact drops or stops at: their order matters.
  enum Op {
    kContinue,  // inside a literal, or the rest of a token
    kBeginLiteral,
    kBeginObject,
    kObjectKey,
    kObjectValue,
    kEndObject,
    kBeginArray,
    kArrayValue,
    kEndArray,
    kSkipSpace,
    kEnd,
    kError,
  };
  // Go's limit on nesting; deeper input is an error, not a deep stack.
  static constexpr size_t kMaxDepth = 10000;

  int Step(uint8_t c) { return (this->*step_)(c); }
  // The end of input: kEnd when a whole value was read, else kError.
  int Eof() {
    if (!err.empty()) return kError;
    if (endTop_) return kEnd;
    Step(' ');
    if (endTop_) return kEnd;
    if (err.empty()) err = "unexpected end of JSON input";
    return kError;
  }
  bool EndTop() const { return endTop_; }
  // Steps `c` in the state after a value. Given a blank just after a
  // closing bracket, kEnd says the bracket closed the top-level value: a
  // stream reader stops there without reading a byte more.
  int EndValue(uint8_t c) { return StateEndValue(c); }

  std::string err;    // the error's text, once there is one
  int64_t bytes = 0;  // bytes read (the callers count them)
  int64_t errAt = 0;  // `bytes` when the error was found

 private:
  using StepFn = int (Scanner::*)(uint8_t);
  enum Parse { kParseKey, kParseValue, kParseArray };

  int Error(uint8_t c, std::string_view context) {
    step_ = &Scanner::StateError;
    err = "invalid character " + QuoteChar(c) + " " + std::string(context);
    errAt = bytes;
    return kError;
  }
  int StateError(uint8_t) { return kError; }
  int Push(uint8_t c, Parse p, int success) {
    parse_.push_back(p);
    if (parse_.size() <= kMaxDepth) return success;
    return Error(c, "exceeded max depth");
  }
  void Pop() {
    parse_.pop_back();
    if (parse_.empty()) {
      step_ = &Scanner::StateEndTop;
      endTop_ = true;
    } else {
      step_ = &Scanner::StateEndValue;
    }
  }
  int StateBeginValueOrEmpty(uint8_t c) {
    if (IsSpace(c)) return kSkipSpace;
    if (c == ']') return StateEndValue(c);
    return StateBeginValue(c);
  }
  int StateBeginValue(uint8_t c) {
    if (IsSpace(c)) return kSkipSpace;
    switch (c) {
      case '{':
        step_ = &Scanner::StateBeginStringOrEmpty;
        return Push(c, kParseKey, kBeginObject);
      case '[':
        step_ = &Scanner::StateBeginValueOrEmpty;
        return Push(c, kParseArray, kBeginArray);
      case '"':
        step_ = &Scanner::StateInString;
        return kBeginLiteral;
      case '-':
        step_ = &Scanner::StateNeg;
        return kBeginLiteral;
      case '0':
        step_ = &Scanner::State0;
        return kBeginLiteral;
      case 't':
        step_ = &Scanner::StateT;
        return kBeginLiteral;
      case 'f':
        step_ = &Scanner::StateF;
        return kBeginLiteral;
      case 'n':
        step_ = &Scanner::StateN;
        return kBeginLiteral;
      default:
        break;
    }
    if (c >= '1' && c <= '9') {
      step_ = &Scanner::State1;
      return kBeginLiteral;
    }
    return Error(c, "looking for beginning of value");
  }
  int StateBeginStringOrEmpty(uint8_t c) {
    if (IsSpace(c)) return kSkipSpace;
    if (c == '}') {
      parse_.back() = kParseValue;
      return StateEndValue(c);
    }
    return StateBeginString(c);
  }
  int StateBeginString(uint8_t c) {
    if (IsSpace(c)) return kSkipSpace;
    if (c == '"') {
      step_ = &Scanner::StateInString;
      return kBeginLiteral;
    }
    return Error(c, "looking for beginning of object key string");
  }
  int StateEndValue(uint8_t c) {
    if (parse_.empty()) {
      step_ = &Scanner::StateEndTop;
      endTop_ = true;
      return StateEndTop(c);
    }
    if (IsSpace(c)) {
      step_ = &Scanner::StateEndValue;
      return kSkipSpace;
    }
    switch (parse_.back()) {
      case kParseKey:
        if (c == ':') {
          parse_.back() = kParseValue;
          step_ = &Scanner::StateBeginValue;
          return kObjectKey;
        }
        return Error(c, "after object key");
      case kParseValue:
        if (c == ',') {
          parse_.back() = kParseKey;
          step_ = &Scanner::StateBeginString;
          return kObjectValue;
        }
        if (c == '}') {
          Pop();
          return kEndObject;
        }
        return Error(c, "after object key:value pair");
      case kParseArray:
        if (c == ',') {
          step_ = &Scanner::StateBeginValue;
          return kArrayValue;
        }
        if (c == ']') {
          Pop();
          return kEndArray;
        }
        return Error(c, "after array element");
    }
    return Error(c, "");
  }
  // After the top-level value only blanks may follow; the first other byte
  // sets the error but still says kEnd (the value itself was whole).
  int StateEndTop(uint8_t c) {
    if (!IsSpace(c)) Error(c, "after top-level value");
    return kEnd;
  }
  int StateInString(uint8_t c) {
    if (c == '"') {
      step_ = &Scanner::StateEndValue;
      return kContinue;
    }
    if (c == '\\') {
      step_ = &Scanner::StateInStringEsc;
      return kContinue;
    }
    if (c < 0x20) return Error(c, "in string literal");
    return kContinue;
  }
  int StateInStringEsc(uint8_t c) {
    if (SimpleEscape(c)) {
      step_ = &Scanner::StateInString;
      return kContinue;
    }
    if (c == 'u') {
      hex_ = 0;
      step_ = &Scanner::StateInStringEscU;
      return kContinue;
    }
    return Error(c, "in string escape code");
  }
  int StateInStringEscU(uint8_t c) {
    if (IsHexDigit(c)) {
      if (++hex_ == 4) step_ = &Scanner::StateInString;
      return kContinue;
    }
    return Error(c, "in \\u hexadecimal character escape");
  }
  int StateNeg(uint8_t c) {
    if (c == '0') {
      step_ = &Scanner::State0;
      return kContinue;
    }
    if (c >= '1' && c <= '9') {
      step_ = &Scanner::State1;
      return kContinue;
    }
    return Error(c, "in numeric literal");
  }
  int State1(uint8_t c) {
    if (c >= '0' && c <= '9') return kContinue;
    return State0(c);
  }
  int State0(uint8_t c) {
    if (c == '.') {
      step_ = &Scanner::StateDot;
      return kContinue;
    }
    if (c == 'e' || c == 'E') {
      step_ = &Scanner::StateE;
      return kContinue;
    }
    return StateEndValue(c);
  }
  int StateDot(uint8_t c) {
    if (c >= '0' && c <= '9') {
      step_ = &Scanner::StateDot0;
      return kContinue;
    }
    return Error(c, "after decimal point in numeric literal");
  }
  int StateDot0(uint8_t c) {
    if (c >= '0' && c <= '9') return kContinue;
    if (c == 'e' || c == 'E') {
      step_ = &Scanner::StateE;
      return kContinue;
    }
    return StateEndValue(c);
  }
  int StateE(uint8_t c) {
    if (c == '+' || c == '-') {
      step_ = &Scanner::StateESign;
      return kContinue;
    }
    return StateESign(c);
  }
  int StateESign(uint8_t c) {
    if (c >= '0' && c <= '9') {
      step_ = &Scanner::StateE0;
      return kContinue;
    }
    return Error(c, "in exponent of numeric literal");
  }
  int StateE0(uint8_t c) {
    if (c >= '0' && c <= '9') return kContinue;
    return StateEndValue(c);
  }
  // true, false and null: the rest of the word, one byte at a time.
  int Literal(uint8_t c) {
    if (c == word_[pos_]) {
      if (word_[++pos_] == '\0') step_ = &Scanner::StateEndValue;
      return kContinue;
    }
    std::string ctx = "in literal ";
    ctx += word_;
    ctx += " (expecting '";
    ctx += word_[pos_];
    ctx += "')";
    return Error(c, ctx);
  }
  int StartWord(const char* w, uint8_t c) {
    word_ = w;
    pos_ = 1;
    step_ = &Scanner::Literal;
    return Literal(c);
  }
  int StateT(uint8_t c) { return StartWord("true", c); }
  int StateF(uint8_t c) { return StartWord("false", c); }
  int StateN(uint8_t c) { return StartWord("null", c); }

  StepFn step_ = &Scanner::StateBeginValue;
  std::vector<Parse> parse_;
  bool endTop_ = false;
  int hex_ = 0;
  const char* word_ = "";
  size_t pos_ = 0;
};

}  // namespace gointerp::lib::json
