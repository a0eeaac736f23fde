/*
 * Parses the text of a sound and renders it to 16-bit samples. SoundScriptParser goes through the
 * lines once, gathering instruments, patterns and pending notes, and Finish then turns the notes'
 * times into seconds, since the tempo may stand on any line. An instrument or pattern has to be
 * defined above the line that uses it. The first error stops the reading and leaves a script that
 * holds nothing but the message. Render mixes the notes in floating point, adds the echo, and
 * scales the whole to fit the output range.
 */
#include "engine/audio/SoundScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

namespace {
// A little headroom under -1 dBFS, for the resampling of pitched playback.
constexpr float Ceiling = 0.85f;
// Rendered whole into memory, so a slip of the pen must not ask for hours of it.
constexpr double MaxSeconds = 600;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A comment starts with a '#' that begins a word, so that sharps such as "C#5" stay notes.
std::string_view WithoutComment(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '#' && (i == 0 || IsSpace(text[i - 1]))) return text.substr(0, i);
    return text;
}

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        size_t start = i;
        while (i < text.size() && !IsSpace(text[i]))
            ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Takes a plain number or one fraction, so 3/8 gives 0.375. A second slash fails, as the part
// after the first is not a number, and so does a zero below the line.
std::optional<double> ParseNumber(std::string_view text) {
    auto one = [](std::string_view t) -> std::optional<double> {
        // from_chars does not accept a leading plus.
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        double value = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
        // The whole text has to be used up, so "12x" fails; from_chars also reads "inf" and "nan",
        // which are turned down here.
        if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    };
    size_t slash = text.find('/');
    if (slash == std::string_view::npos) return one(text);
    auto top = one(text.substr(0, slash)), bottom = one(text.substr(slash + 1));
    if (!top || !bottom || *bottom == 0) return std::nullopt;
    return *top / *bottom;
}

// Names have no '+', '-' or '*', which is what lets Placement cut "name-2*3" apart.
bool IsName(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::optional<Wave> ParseWave(std::string_view name) {
    static constexpr std::pair<std::string_view, Wave> Waves[] = {
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"saw", Wave::Saw},   {"noise", Wave::Noise},       {"pluck", Wave::Pluck},
    };
    for (auto& [text, wave] : Waves)
        if (text == name) return wave;
    return std::nullopt;
}

const std::vector<std::string_view>& InstrumentWords() {
    static const std::vector<std::string_view> words = {"osc",      "env",  "sweep", "vibrato", "lowpass",
                                                        "highpass", "gain", "pan",   "send",    "pitch"};
    return words;
}

const std::vector<std::string_view>& TopWords() {
    static const std::vector<std::string_view> words = {"volume",     "tempo",   "length", "echo",
                                                        "instrument", "pattern", "note",   "play"};
    return words;
}

bool Contains(const std::vector<std::string_view>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// One line split into its positional words and its name=value options.
struct Line {
    std::vector<std::string_view> args;
    std::vector<std::pair<std::string_view, std::string_view>> options;
    // Runs parallel to options: Option marks what it reads and NoExtras refuses what is left.
    std::vector<bool> used;
};

// A step of a pattern. A frequency of 0 is the instrument's unpitched hit.
struct PatternHit {
    int step = 0;
    int steps = 1;
    std::vector<float> frequencies;
    float velocity = 1;
};

// The step count includes rests and holds, so it is the pattern's length; holding says whether a
// '-' may lengthen the last hit.
struct Pattern {
    std::string name;
    double step = 0.25;
    int steps = 0;
    bool holding = false;
    std::vector<PatternHit> hits;
};

// A note in the script's own time units, before the tempo is known.
struct PendingNote {
    int instrument = 0;
    double start = 0;
    double gate = 0;
    float frequency = 0; // 0: the instrument's hit
    float velocity = 1;
    float shift = 1; // the transposition of a hit
};
} // namespace

class SoundScriptParser {
public:
    SoundScriptParser(SoundScript& out, std::string_view file) : _out(out), _file(file) {}

    void Read(std::string_view text) {
        size_t start = 0;
        while (start <= text.size() && _error.empty()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++_line;
            ReadLine(text.substr(start, end - start));
            start = end + 1;
        }
        if (_error.empty()) Finish();
        if (!_error.empty()) {
            // Throws away what was read before the error, so that half a sound is not played.
            _out = SoundScript{};
            _out._error = std::move(_error);
        }
    }

private:
    enum class Block { None, Instrument, Pattern };

    // Keeps the first error only and always returns false, so a check can end in 'return
    // Fail(...)' and stop an && chain.
    template <class... A>
    bool Fail(fmt::format_string<A...> f, A&&... a) {
        if (_error.empty()) _error = fmt::format("{}:{}: {}", _file, _line, fmt::format(f, std::forward<A>(a)...));
        return false;
    }

    // The first word decides who reads the line. Top-level words are tried first and close the
    // open block; only a line that starts with no known word counts as steps, and only under a
    // pattern.
    void ReadLine(std::string_view text) {
        text = WithoutComment(text);
        auto words = Split(text);
        if (words.empty()) return;
        std::string_view word = words.front();
        if (Contains(TopWords(), word)) {
            _block = Block::None;
            ReadTop(word, Parts(words));
            return;
        }
        if (Contains(InstrumentWords(), word)) {
            if (_block != Block::Instrument) {
                Fail("'{}' belongs under an instrument", word);
                return;
            }
            ReadInstrument(word, Parts(words));
            return;
        }
        if (_block == Block::Pattern) {
            ReadSteps(words);
            return;
        }
        Fail("unknown word '{}'", word);
    }

    // Word 0 is the keyword and is left out, so args[0] is the first value. Options are cut at
    // their first '='.
    Line Parts(const std::vector<std::string_view>& words) {
        Line line;
        for (size_t i = 1; i < words.size(); ++i) {
            size_t eq = words[i].find('=');
            if (eq == std::string_view::npos)
                line.args.push_back(words[i]);
            else
                line.options.emplace_back(words[i].substr(0, eq), words[i].substr(eq + 1));
        }
        line.used.assign(line.options.size(), false);
        return line;
    }

    // Positional argument `index` as a number within [lo, hi].
    bool Number(const Line& line, size_t index, std::string_view what, double lo, double hi, double& out) {
        if (index >= line.args.size()) return Fail("missing {}", what);
        auto value = ParseNumber(line.args[index]);
        if (!value) return Fail("'{}' is not a number ({})", line.args[index], what);
        return InRange(*value, what, lo, hi, out);
    }
    bool Number(const Line& line, size_t index, std::string_view what, double lo, double hi, float& out) {
        double value = 0;
        if (!Number(line, index, what, lo, hi, value)) return false;
        out = static_cast<float>(value);
        return true;
    }
    bool InRange(double value, std::string_view what, double lo, double hi, double& out) {
        if (value < lo || value > hi) return Fail("{} must be from {} to {}", what, lo, hi);
        out = value;
        return true;
    }

    // An option's number, left as it was when the option is absent.
    bool Option(Line& line, std::string_view name, double lo, double hi, double& out) {
        // Only the first option of the name is read and marked. A repeated one stays unmarked, and
        // NoExtras then refuses the line.
        for (size_t i = 0; i < line.options.size(); ++i) {
            if (line.options[i].first != name) continue;
            line.used[i] = true;
            auto value = ParseNumber(line.options[i].second);
            if (!value) return Fail("'{}' is not a number ({})", line.options[i].second, name);
            return InRange(*value, name, lo, hi, out);
        }
        return true;
    }
    bool Option(Line& line, std::string_view name, double lo, double hi, float& out) {
        double value = static_cast<double>(out);
        if (!Option(line, name, lo, hi, value)) return false;
        out = static_cast<float>(value);
        return true;
    }
    // Has to come after the Option calls, which mark what is known.
    bool NoExtras(const Line& line, size_t args) {
        if (line.args.size() > args) return Fail("too many values: '{}'", line.args[args]);
        for (size_t i = 0; i < line.options.size(); ++i)
            if (!line.used[i]) return Fail("unknown option '{}'", line.options[i].first);
        return true;
    }

    // The && chains run their checks from left to right and stop at the first that fails. The
    // result can be dropped because Fail has already kept the message.
    void ReadTop(std::string_view word, Line line) {
        if (word == "volume") {
            Number(line, 0, "volume", 0, 1, _out._volume) && NoExtras(line, 1);
        } else if (word == "tempo") {
            Number(line, 0, "tempo", 20, 400, _tempo) && NoExtras(line, 1);
        } else if (word == "length") {
            Number(line, 0, "length", 0.001, 100000, _length) && NoExtras(line, 1);
        } else if (word == "echo") {
            // The echo time is in the script's units for now; Finish makes it seconds.
            Number(line, 0, "echo time", 0.001, 100, _echoTime) &&
                Number(line, 1, "echo feedback", 0, 0.9, _out._echo.feedback) &&
                Option(line, "lowpass", 100, 20000, _out._echo.lowpass) && NoExtras(line, 2);
        } else if (word == "instrument") {
            StartInstrument(line);
        } else if (word == "pattern") {
            StartPattern(line);
        } else if (word == "note") {
            ReadNote(line);
        } else if (word == "play") {
            ReadPlay(line);
        }
    }

    void StartInstrument(const Line& line) {
        if (line.args.size() != 1 || !line.options.empty() || !IsName(line.args[0])) {
            Fail("write 'instrument NAME'");
            return;
        }
        if (FindInstrument(line.args[0]) >= 0) {
            Fail("a second instrument called '{}'", line.args[0]);
            return;
        }
        Instrument instrument;
        instrument.name = std::string(line.args[0]);
        // _instruments, _instrumentLines and _cursors grow together, one entry per instrument,
        // because the same index is used in all three.
        _out._instruments.push_back(std::move(instrument));
        _instrumentLines.push_back(_line);
        _cursors.push_back(0);
        _block = Block::Instrument;
    }

    void ReadInstrument(std::string_view word, Line line) {
        Instrument& in = _out._instruments.back();
        if (word == "osc") {
            Oscillator osc;
            if (line.args.empty()) {
                Fail("missing wave");
                return;
            }
            auto wave = ParseWave(line.args[0]);
            if (!wave) {
                Fail("no wave called '{}' (sine, triangle, square, saw, noise, pluck)", line.args[0]);
                return;
            }
            osc.wave = *wave;
            // Each osc line adds a layer, and only once all of its options have passed.
            if (Option(line, "level", 0, 2, osc.level) && Option(line, "ratio", 0.01, 32, osc.ratio) &&
                Option(line, "detune", -1200, 1200, osc.detune) && NoExtras(line, 1))
                in.oscillators.push_back(osc);
        } else if (word == "env") {
            Envelope& e = in.envelope;
            Number(line, 0, "attack", 0, 30, e.attack) && Number(line, 1, "decay", 0, 30, e.decay) &&
                Number(line, 2, "sustain", 0, 1, e.sustain) && Number(line, 3, "release", 0, 30, e.release) &&
                NoExtras(line, 4);
        } else if (word == "sweep") {
            Number(line, 0, "sweep semitones", -96, 96, in.sweepSemitones) &&
                Number(line, 1, "sweep time", 0.001, 30, in.sweepTime) && NoExtras(line, 2);
        } else if (word == "vibrato") {
            Number(line, 0, "vibrato rate", 0.01, 50, in.vibratoRate) &&
                Number(line, 1, "vibrato cents", 0, 1200, in.vibratoCents) &&
                Option(line, "delay", 0, 30, in.vibratoDelay) && NoExtras(line, 2);
        } else if (word == "lowpass") {
            Number(line, 0, "lowpass", 10, 22000, in.lowpass) && Option(line, "to", 10, 22000, in.lowpassTo) &&
                Option(line, "time", 0, 30, in.lowpassTime) && Option(line, "q", 0.1, 20, in.resonance) &&
                NoExtras(line, 1);
        } else if (word == "highpass") {
            Number(line, 0, "highpass", 10, 22000, in.highpass) && NoExtras(line, 1);
        } else if (word == "gain") {
            Number(line, 0, "gain", 0, 4, in.gain) && NoExtras(line, 1);
        } else if (word == "pan") {
            Number(line, 0, "pan", -1, 1, in.pan) && NoExtras(line, 1);
        } else if (word == "send") {
            Number(line, 0, "send", 0, 1, in.send) && NoExtras(line, 1);
        } else if (word == "pitch") {
            if (line.args.size() != 1) {
                Fail("write 'pitch NOTE'");
                return;
            }
            // An 'x' parses to 0 and a chord such as "C5+E5" to two values, so both are refused
            // here.
            if (auto chord = Pitches(line.args[0]); chord && chord->size() == 1 && chord->front() > 0)
                in.pitch = chord->front();
            else
                Fail("'{}' is not a pitch", line.args[0]);
        }
    }

    void StartPattern(Line line) {
        if (line.args.size() != 1 || !IsName(line.args[0])) {
            Fail("write 'pattern NAME step=LENGTH'");
            return;
        }
        if (FindPattern(line.args[0])) {
            Fail("a second pattern called '{}'", line.args[0]);
            return;
        }
        Pattern pattern;
        pattern.name = std::string(line.args[0]);
        if (!Option(line, "step", 0.0001, 1000, pattern.step) || !NoExtras(line, 1)) return;
        _patterns.push_back(std::move(pattern));
        _block = Block::Pattern;
    }

    // One word is one step, apart from '|', which is skipped. "C5 - . E5" gives C5 at step 0
    // lasting 2 steps, E5 at step 3 lasting 1, and 4 steps in all. Further lines carry on where
    // the last one stopped, holds included.
    void ReadSteps(const std::vector<std::string_view>& words) {
        Pattern& p = _patterns.back();
        for (std::string_view word : words) {
            if (word == "|") continue;
            if (word == ".") {
                p.holding = false;
            } else if (word == "-") {
                if (!p.holding) {
                    Fail("'-' holds nothing: it follows a rest or starts the pattern");
                    return;
                }
                ++p.hits.back().steps;
            } else {
                PatternHit hit;
                hit.step = p.steps;
                if (!Hit(word, hit.frequencies, hit.velocity)) return;
                p.hits.push_back(std::move(hit));
                p.holding = true;
            }
            ++p.steps;
        }
    }

    // "C5", "C5+E5+G5", "x" or "220", with an optional ":VELOCITY".
    bool Hit(std::string_view word, std::vector<float>& frequencies, float& velocity) {
        size_t colon = word.find(':');
        // Without a colon the velocity stays as the caller set it.
        if (colon != std::string_view::npos) {
            auto v = ParseNumber(word.substr(colon + 1));
            if (!v || *v < 0 || *v > 1) return Fail("'{}' needs a velocity from 0 to 1 after ':'", word);
            velocity = static_cast<float>(*v);
            word = word.substr(0, colon);
        }
        auto chord = Pitches(word);
        if (!chord) return Fail("'{}' is not a pitch, a chord, 'x', '-' or '.'", word);
        frequencies = std::move(*chord);
        return true;
    }

    // Gives one frequency for each part between plus signs, with 0 for 'x'. A part is tried as a
    // note name, then as hertz from 10 to 20000; one bad part fails the whole chord.
    std::optional<std::vector<float>> Pitches(std::string_view word) {
        std::vector<float> frequencies;
        size_t start = 0;
        while (start <= word.size()) {
            size_t plus = word.find('+', start);
            std::string_view one = word.substr(start, plus == std::string_view::npos ? plus : plus - start);
            float f = 0;
            if (one != "x") {
                f = Synth::NoteFrequency(one);
                if (f <= 0) {
                    auto hz = ParseNumber(one);
                    if (!hz || *hz < 10 || *hz > 20000) return std::nullopt;
                    f = static_cast<float>(*hz);
                }
            }
            frequencies.push_back(f);
            if (plus == std::string_view::npos) break;
            start = plus + 1;
        }
        return frequencies;
    }

    bool TakeInstrument(const Line& line, int& index) {
        if (line.args.empty()) return Fail("missing instrument");
        index = FindInstrument(line.args[0]);
        if (index < 0) return Fail("no instrument called '{}'", line.args[0]);
        return true;
    }

    void ReadNote(Line line) {
        int instrument = 0;
        if (!TakeInstrument(line, instrument)) return;
        std::vector<float> frequencies;
        float velocity = 1;
        if (line.args.size() < 2) {
            Fail("missing pitch");
            return;
        }
        // The cursor is where this instrument's last line ended, so lines follow one another
        // unless 'at' says otherwise.
        double gate = 0, at = _cursors[instrument];
        // The 'vel' option is read after the word's own ":VELOCITY" and replaces it when both are
        // given.
        if (!Hit(line.args[1], frequencies, velocity) || !Number(line, 2, "note length", 0.0001, 100000, gate) ||
            !Option(line, "at", 0, 100000, at) || !Option(line, "vel", 0, 1, velocity) || !NoExtras(line, 3))
            return;
        // A chord's notes share one start, and the cursor moves once. With lengths 1 and 0.5 from
        // 0, the second note starts at 1 and the cursor ends at 1.5.
        for (float f : frequencies)
            _pending.push_back({instrument, at, gate, f, velocity});
        _cursors[instrument] = at + gate;
    }

    void ReadPlay(Line line) {
        int instrument = 0;
        if (!TakeInstrument(line, instrument)) return;
        double at = _cursors[instrument];
        float velocity = 1;
        if (!Option(line, "at", 0, 100000, at) || !Option(line, "vel", 0, 1, velocity) || !NoExtras(line, 1000)) return;
        if (line.args.size() < 2) {
            Fail("missing pattern");
            return;
        }
        for (size_t i = 1; i < line.args.size(); ++i) {
            const Pattern* pattern = nullptr;
            int transpose = 0, repeat = 1;
            if (!Placement(line.args[i], pattern, transpose, repeat)) return;
            // A semitone is a twelfth of an octave: +12 gives 2 and -12 gives 0.5.
            const float shift = std::exp2(static_cast<float>(transpose) / 12.0f);
            for (int r = 0; r < repeat; ++r) {
                // A hit's frequency of 0 stays 0 when multiplied, so the shift travels beside it
                // for Finish to apply.
                for (const PatternHit& hit : pattern->hits)
                    for (float f : hit.frequencies)
                        _pending.push_back({instrument, at + hit.step * pattern->step, hit.steps * pattern->step,
                                            f * shift, velocity * hit.velocity, shift});
                // Moves on by the full length, rests at the end included: 16 steps of 0.25 are 4
                // units.
                at += pattern->steps * pattern->step;
            }
        }
        _cursors[instrument] = at;
    }

    // "name", "name+5", "name-2*3".
    bool Placement(std::string_view word, const Pattern*& pattern, int& transpose, int& repeat) {
        auto integer = [](std::string_view t, int& out) {
            if (!t.empty() && t.front() == '+') t.remove_prefix(1);
            auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
            return !t.empty() && ec == std::errc() && end == t.data() + t.size();
        };
        // The count is cut off first, then the sign: "name-2*3" gives repeat 3, then transpose -2,
        // then the bare name. Absent parts leave the caller's 1 and 0.
        if (size_t star = word.find('*'); star != std::string_view::npos) {
            if (!integer(word.substr(star + 1), repeat) || repeat < 1 || repeat > 256)
                return Fail("'{}' needs a count from 1 to 256 after '*'", word);
            word = word.substr(0, star);
        }
        if (size_t sign = word.find_first_of("+-"); sign != std::string_view::npos) {
            if (!integer(word.substr(sign), transpose) || transpose < -48 || transpose > 48)
                return Fail("'{}' needs semitones from -48 to 48 after the sign", word);
            word = word.substr(0, sign);
        }
        pattern = FindPattern(word);
        if (!pattern) return Fail("no pattern called '{}'", word);
        if (pattern->steps == 0) return Fail("pattern '{}' has no steps", word);
        return true;
    }

    void Finish() {
        for (size_t i = 0; i < _out._instruments.size(); ++i) {
            if (!_out._instruments[i].oscillators.empty()) continue;
            // Points the message at the instrument's own line instead of the last one read.
            _line = _instrumentLines[i];
            Fail("instrument '{}' has no osc", _out._instruments[i].name);
            return;
        }
        if (_pending.empty()) {
            Fail("nothing plays: add a note or a play line");
            return;
        }
        // Without a tempo the script's times are seconds. With one they are beats: at 120 a unit
        // is 0.5 s, so a start of 3 falls at 1.5 s.
        const double unit = _tempo > 0 ? 60.0 / _tempo : 1.0;
        _out._loop = _length * unit;
        _out._echo.time = _echoTime * unit;
        // Counted per instrument, so its seeds run 1, 2, 3, 4, 1 and on, whatever the others play.
        // An instrument that uses no seed keeps 1, which lets Render share its notes.
        std::vector<uint32_t> counts(_out._instruments.size(), 0);
        for (const PendingNote& p : _pending) {
            const Instrument& in = _out._instruments[p.instrument];
            ScriptNote note;
            note.instrument = p.instrument;
            note.start = p.start * unit;
            note.gate = p.gate * unit;
            note.frequency = p.frequency > 0 ? p.frequency : in.pitch * p.shift;
            note.velocity = p.velocity;
            // A few variations of noise keep repeated hits from sounding stamped out.
            note.seed = Synth::UsesSeed(in) ? 1 + counts[p.instrument]++ % 4 : 1;
            _out._notes.push_back(note);
        }
        // Tested while only the notes exist, so that an overlong sound is refused before memory is
        // taken for its samples.
        if (_out.Duration() > MaxSeconds) Fail("the sound lasts {:.0f} s; ten minutes is the most", _out.Duration());
    }

    int FindInstrument(std::string_view name) const {
        for (size_t i = 0; i < _out._instruments.size(); ++i)
            if (_out._instruments[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // The pointer holds until the next pattern is added, since the vector may then move. ReadPlay
    // uses it within one line.
    const Pattern* FindPattern(std::string_view name) const {
        for (auto& p : _patterns)
            if (p.name == name) return &p;
        return nullptr;
    }

    SoundScript& _out;
    std::string_view _file;
    int _line = 0;
    std::string _error;
    Block _block = Block::None;
    // Zero here and in the next two means that the script gave no tempo, loop or echo.
    double _tempo = 0;
    double _length = 0;
    double _echoTime = 0;
    std::vector<int> _instrumentLines;
    std::vector<double> _cursors;
    std::vector<Pattern> _patterns;
    std::vector<PendingNote> _pending;
};

SoundScript SoundScript::Parse(std::string_view text, std::string_view file) {
    SoundScript script;
    SoundScriptParser(script, file).Read(text);
    return script;
}

// Mono unless an instrument is panned or sends to the echo, or an echo is set. AddEcho writes
// pairs of samples and relies on this: wherever it runs, the mix is stereo.
int SoundScript::Channels() const {
    if (_echo.time > 0 && _echo.feedback > 0) return 2;
    for (auto& in : _instruments)
        if (in.pan != 0 || in.send > 0) return 2;
    return 1;
}

size_t SoundScript::StartFrame(const ScriptNote& note) const {
    return static_cast<size_t>(std::llround(note.start * Synth::SampleRate));
}

// A result of 0 means no echo. A very short one still gets a frame, as AddEcho needs a delay line
// with at least one slot.
size_t SoundScript::EchoFrames() const {
    if (_echo.time <= 0) return 0;
    return std::max<size_t>(1, static_cast<size_t>(std::llround(_echo.time * Synth::SampleRate)));
}

// A loop is exactly as long as it says, and notes that overrun it are wrapped by MixNote.
// Otherwise the last note to fade out sets the end, with room for the echo after it.
size_t SoundScript::FrameCount() const {
    if (_notes.empty()) return 0;
    // At least one frame, since MixNote takes the start modulo this number.
    if (_loop > 0) return std::max<size_t>(1, static_cast<size_t>(std::llround(_loop * Synth::SampleRate)));
    size_t end = 0;
    for (const ScriptNote& note : _notes)
        end = std::max(end, StartFrame(note) +
                                Synth::NoteLength(_instruments[note.instrument], static_cast<float>(note.gate)));
    if (size_t delay = EchoFrames(); delay > 0 && _echo.feedback > 0) {
        // Long enough for the repeats to fade under a hundredth.
        double repeats = std::ceil(std::log(0.01) / std::log(static_cast<double>(_echo.feedback)));
        // Feedback 0.5 needs ln 0.01 / ln 0.5 = 6.6, so 7 more delays; 0.9 would need 44 and is
        // held to 16. The parser's limit of 0.9 keeps the logarithm below zero.
        end += delay * static_cast<size_t>(std::clamp(repeats, 1.0, 16.0));
    }
    return end;
}

namespace {
using NoteKey = std::tuple<int, float, size_t, float, uint32_t>;

// Adds a note into the mix, wrapping round the end of a loop.
void MixNote(const std::vector<float>& samples, size_t start, float left, float right, float send,
             std::vector<float>& mix, std::vector<float>& sends, int channels) {
    const size_t frames = mix.size() / static_cast<size_t>(channels);
    const float* in = samples.data();
    // In a loop of 1000 frames, a 300-frame note from 900 puts 100 samples at the end and the
    // other 200 at the start. One longer than the loop goes round again and adds to itself.
    size_t at = start % frames, remaining = samples.size();
    while (remaining > 0) {
        const size_t n = std::min(remaining, frames - at);
        if (channels == 1) {
            float* out = mix.data() + at;
            for (size_t i = 0; i < n; ++i)
                out[i] += in[i] * left;
        } else {
            float* out = mix.data() + 2 * at;
            for (size_t i = 0; i < n; ++i) {
                out[2 * i] += in[i] * left;
                out[2 * i + 1] += in[i] * right;
            }
        }
        // The send bus is mono and takes the note before panning. It is empty when there is no
        // echo.
        if (!sends.empty() && send > 0) {
            float* bus = sends.data() + at;
            for (size_t i = 0; i < n; ++i)
                bus[i] += in[i] * send;
        }
        in += n;
        remaining -= n;
        at = 0;
    }
}

// A ping-pong echo with its repeats softened. A loop runs twice round so that its start hears the echoes of its end.
void AddEcho(const ScriptEcho& echo, size_t delay, const std::vector<float>& sends, std::vector<float>& mix,
             bool loops) {
    const size_t frames = sends.size();
    // Ring buffers, one per side, each holding one delay's worth of frames: the slot at tap was
    // written one delay ago.
    std::vector<float> left(delay, 0.0f), right(delay, 0.0f);
    const float rc = 1 / (2 * std::numbers::pi_v<float> * echo.lowpass);
    const float dt = 1 / static_cast<float>(Synth::SampleRate);
    // A one-pole lowpass inside the feedback path: smooth lies between 0 and 1, and the lower the
    // cut-off, the smaller it is. Each crossing passes the filter again, so later repeats are
    // duller.
    const float smooth = dt / (rc + dt), feedback = echo.feedback;
    float softL = 0, softR = 0;
    float *l = left.data(), *r = right.data(), *out = mix.data();
    const float* in = sends.data();
    size_t tap = 0;
    // A one-shot skips pass 0. For a loop that pass only fills the delay lines and the filters,
    // adding nothing to the mix.
    for (int pass = loops ? 0 : 1; pass < 2; ++pass) {
        const bool audible = pass == 1;
        for (size_t n = 0; n < frames; ++n) {
            const float wetL = l[tap], wetR = r[tap];
            if (audible) {
                out[2 * n] += wetL;
                out[2 * n + 1] += wetR;
            }
            softL += smooth * (wetL - softL);
            softR += smooth * (wetR - softR);
            // Input enters on the left alone and each side feeds the other. At feedback 0.5 and
            // before softening, one click comes back left at 1, right at 0.5, left at 0.25, one
            // delay apart.
            l[tap] = in[n] + feedback * softR;
            r[tap] = feedback * softL;
            if (++tap == delay) tap = 0;
        }
    }
}
} // namespace

std::vector<int16_t> SoundScript::Render() const {
    const size_t frames = FrameCount();
    const int channels = Channels();
    if (frames == 0) return {};
    std::vector<float> mix(frames * static_cast<size_t>(channels), 0.0f);
    const bool echoes = EchoFrames() > 0 && _echo.feedback > 0;
    std::vector<float> sends(echoes ? frames : 0, 0.0f);

    // Music repeats the same notes many times: each is rendered once and kept until its last use.
    std::vector<NoteKey> keys;
    // The number beside the samples is how many notes still need them. It is counted in full
    // before rendering begins, so an entry is not erased too early.
    std::map<NoteKey, std::pair<std::vector<float>, int>> cache;
    for (const ScriptNote& note : _notes) {
        const Instrument& in = _instruments[note.instrument];
        // The key holds the length in frames rather than the gate in seconds, so gates that come
        // to the same length can share a render.
        auto gate = Synth::NoteLength(in, static_cast<float>(note.gate));
        keys.emplace_back(note.instrument, note.frequency, gate, note.velocity, note.seed);
        ++cache[keys.back()].second;
    }
    for (size_t i = 0; i < _notes.size(); ++i) {
        const ScriptNote& note = _notes[i];
        const Instrument& in = _instruments[note.instrument];
        auto& [samples, uses] = cache[keys[i]];
        if (samples.empty())
            Synth::RenderNote(in, {note.frequency, static_cast<float>(note.gate), note.velocity, note.seed}, samples);
        // Pan -1, 0 and 1 become angles of 0, 45 and 90 degrees. The root of two sets the centre
        // to 1 on both sides, and hard left to 1.41 and 0, so left and right together keep the
        // same power.
        const float angle = (in.pan + 1) * std::numbers::pi_v<float> / 4;
        const float left = channels == 1 ? 1.0f : std::numbers::sqrt2_v<float> * std::cos(angle);
        const float right = std::numbers::sqrt2_v<float> * std::sin(angle);
        MixNote(samples, StartFrame(note), left, right, in.send, mix, sends, channels);
        if (--uses == 0) cache.erase(keys[i]);
    }
    // Waits until all notes are mixed, because the echo reads the finished send bus.
    if (echoes) AddEcho(_echo, EchoFrames(), sends, mix, Loops());

    float peak = 0;
    const float* from = mix.data();
    for (size_t i = 0; i < mix.size(); ++i)
        peak = std::max(peak, std::abs(from[i]));
    float gain = _volume;
    // The volume gives way only when the peak would pass the ceiling. A peak of 2 at volume 0.8
    // would reach 1.6, so the gain becomes 0.85 / 2 = 0.425. A silent mix does not get here, so
    // the peak is not zero.
    if (peak * gain > Ceiling) gain = Ceiling / peak;
    std::vector<int16_t> out(mix.size());
    const float scale = gain * 32767.0f;
    int16_t* to = out.data();
    for (size_t i = 0; i < mix.size(); ++i) {
        // The cast cuts toward zero, so half is added away from it to round. The largest value is
        // about 0.85 * 32767 = 27852, well within 16 bits.
        const float v = from[i] * scale;
        to[i] = static_cast<int16_t>(v < 0 ? v - 0.5f : v + 0.5f);
    }
    return out;
}
