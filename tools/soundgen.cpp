// soundgen: synthesises the opening music, the looping background music and
// the crowd sounds, and encodes them as Ogg Vorbis.
//   soundgen <sound dir>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <tuple>

#include "tool_lib.h"

namespace {

using tool::Rng;
using tool::Stereo;

constexpr double pi = 3.14159265358979323846;
constexpr double sr = tool::sample_rate;
constexpr float quality = 0.3f;

// A parabolic sine, plenty for slow envelopes (error below 0.1 %).
double env_sin(double x) {
  x -= 2 * pi * std::floor(x / (2 * pi) + 0.5);
  const double y = (4 / pi) * x - (4 / (pi * pi)) * x * std::fabs(x);
  return 0.225 * (y * std::fabs(y) - y) + y;
}

std::size_t samples(double seconds) { return static_cast<std::size_t>(seconds * sr + 0.5); }

// The yo pentatonic scale on D: D E G A B, over several octaves.
double yo_note(int degree) {
  static const int steps[5] = {0, 2, 5, 7, 9};
  const int octave = degree >= 0 ? degree / 5 : -((4 - degree) / 5);
  const int idx = degree - octave * 5;
  return 293.6648 * std::pow(2.0, octave + steps[idx] / 12.0);
}

// Adds a voice to the buffer at `start`; with `wrap` the samples past the end
// continue at the beginning, so the buffer stays a seamless loop.
template <class Voice>
void add(Stereo& out, std::size_t start, std::size_t length, float pan, bool wrap, Voice voice) {
  const float gl = std::cos((pan + 1.0f) * 0.25f * static_cast<float>(pi));
  const float gr = std::sin((pan + 1.0f) * 0.25f * static_cast<float>(pi));
  for (std::size_t i = 0; i < length; ++i) {
    std::size_t at = start + i;
    if (at >= out.size()) {
      if (!wrap) break;
      at %= out.size();
    }
    const float v = voice(static_cast<double>(i) / sr);
    out.l[at] += v * gl;
    out.r[at] += v * gr;
  }
}

// Plucked string (koto-like): decaying harmonics, the upper ones fading
// first. Each harmonic is a rotating phasor, so a sample costs no sin or exp;
// the voice is called once per sample in order.
auto pluck(double freq, float amp) {
  constexpr int harmonics = 7;
  struct Partial {
    double re = 1, im = 0, cr = 1, ci = 0, gain = 0, decay = 1;
  };
  auto partials = std::make_shared<std::array<Partial, harmonics>>();
  for (int k = 1; k <= harmonics; ++k) {
    Partial& p = (*partials)[static_cast<std::size_t>(k - 1)];
    const double w = 2 * pi * freq * k * (1.0 + 0.0004 * k) / sr;
    p.cr = std::cos(w);
    p.ci = std::sin(w);
    p.gain = amp * std::pow(static_cast<double>(k), -1.3);
    p.decay = std::exp(-(1.6 + 1.1 * k) / sr);
  }
  return [=](double t) {
    double v = 0;
    for (Partial& p : *partials) {
      v += p.gain * p.im;
      const double re = p.re * p.cr - p.im * p.ci;
      p.im = p.re * p.ci + p.im * p.cr;
      p.re = re;
      p.gain *= p.decay;
    }
    return static_cast<float>(std::min(1.0, t / 0.003) * v);
  };
}

// Taiko: a deep skin whose pitch falls as it rings, with a short thud of noise.
auto taiko(float amp, std::uint64_t seed) {
  auto rng = std::make_shared<Rng>(seed);
  auto low = std::make_shared<double>(0.0);
  return [=](double t) {
    const double phase = 2 * pi * (58 * t + 52 * (1 - std::exp(-t * 18)) / 18);
    const double body = std::sin(phase) * std::exp(-t * 5.5);
    *low += (rng->range(-1, 1) - *low) * 0.08;
    const double thud = *low * std::exp(-t * 40) * 2.5;
    return static_cast<float>(amp * std::tanh(1.4 * (body + thud)));
  };
}

// Wooden clapper ("ka"): a short bright knock.
auto clack(float amp) {
  return [=](double t) {
    return static_cast<float>(amp * std::exp(-t * 90) *
                              (std::sin(2 * pi * 1850 * t) + 0.6 * std::sin(2 * pi * 2710 * t)));
  };
}

// Breathy flute with a gentle vibrato that grows in.
auto flute(double freq, double length, float amp, std::uint64_t seed) {
  auto rng = std::make_shared<Rng>(seed);
  auto breath = std::make_shared<double>(0.0);
  return [=](double t) {
    const double env = std::min(1.0, t / 0.12) * std::min(1.0, std::max(0.0, (length - t) / 0.25));
    const double vib = 1 + 0.006 * std::min(1.0, t / 0.6) * std::sin(2 * pi * 5.2 * t);
    const double ph = 2 * pi * freq * vib * t;
    *breath += (rng->range(-1, 1) - *breath) * 0.2;
    const double v = std::sin(ph) + 0.22 * std::sin(2 * ph) + 0.06 * std::sin(3 * ph) + 0.12 * *breath;
    return static_cast<float>(amp * env * v);
  };
}

// A small stereo room: four combs and two all-passes per side (Schroeder).
struct Reverb {
  struct Comb {
    std::vector<float> buf;
    std::size_t i = 0;
    float fb, damp, store = 0;
    float run(float x) {
      const float y = buf[i];
      store = y * (1 - damp) + store * damp;
      buf[i] = x + store * fb;
      i = (i + 1) % buf.size();
      return y;
    }
  };
  struct Allpass {
    std::vector<float> buf;
    std::size_t i = 0;
    float run(float x) {
      const float b = buf[i];
      buf[i] = x + b * 0.5f;
      i = (i + 1) % buf.size();
      return b - x;
    }
  };
  std::vector<Comb> cl, cr;
  std::vector<Allpass> al, ar;
  explicit Reverb(float size) {
    for (int d : {1116, 1188, 1277, 1356}) {
      cl.push_back({std::vector<float>(static_cast<std::size_t>(d), 0.0f), 0, size, 0.3f});
      cr.push_back({std::vector<float>(static_cast<std::size_t>(d + 23), 0.0f), 0, size, 0.3f});
    }
    for (int d : {556, 441}) {
      al.push_back({std::vector<float>(static_cast<std::size_t>(d), 0.0f)});
      ar.push_back({std::vector<float>(static_cast<std::size_t>(d + 23), 0.0f)});
    }
  }
  void run(float& l, float& r, float wet) {
    const float in = (l + r) * 0.5f * 0.25f;
    float yl = 0, yr = 0;
    for (auto& c : cl) yl += c.run(in);
    for (auto& c : cr) yr += c.run(in);
    for (auto& a : al) yl = a.run(yl);
    for (auto& a : ar) yr = a.run(yr);
    l += wet * yl;
    r += wet * yr;
  }
};

void normalise(Stereo& s, float peak) {
  float m = 1e-6f;
  for (std::size_t i = 0; i < s.size(); ++i) m = std::max({m, std::fabs(s.l[i]), std::fabs(s.r[i])});
  const float k = peak / m;
  for (std::size_t i = 0; i < s.size(); ++i) {
    s.l[i] *= k;
    s.r[i] *= k;
  }
}

// Opening: a bright pentatonic phrase on the koto over taiko, about 8 s.
Stereo opening() {
  const double beat = 60.0 / 92.0;
  Stereo out(samples(8.4));
  // (beat position, scale degree, length in beats)
  // clang-format off
  const struct {
    double at;
    int degree;
  } melody[] = {{0, 5},  {0.5, 7},  {1, 8},  {1.5, 7},  {2, 8},  {2.5, 9},  {3, 10}, {4, 9},
                {4.5, 8}, {5, 7},   {5.5, 8}, {6, 6},   {6.5, 7}, {7, 5},   {8, 7},  {8.5, 8},
                {9, 9},   {9.5, 10}, {10, 11}, {10.5, 10}, {11, 10}};
  // clang-format on
  for (const auto& n : melody) {
    const float pan = static_cast<float>(std::sin(n.at * 1.3) * 0.35);
    add(out, samples(n.at * beat), samples(2.5), pan, false, pluck(yo_note(n.degree), 0.32f));
    if (n.at == 0 || n.at == 4 || n.at == 8 || n.at == 11)
      add(out, samples(n.at * beat), samples(3.0), -pan, false, pluck(yo_note(n.degree - 5), 0.24f));
  }
  const double drums[] = {0, 2, 4, 6, 7.5, 8, 10, 10.5, 11};
  int seed = 1;
  for (double d : drums)
    add(out, samples(d * beat), samples(1.6), 0.0f, false, taiko(0.55f, static_cast<std::uint64_t>(seed++)));
  for (double d : {1.0, 3.0, 5.0, 9.0}) add(out, samples(d * beat), samples(0.1), 0.25f, false, clack(0.18f));
  Reverb rv(0.8f);
  for (std::size_t i = 0; i < out.size(); ++i) rv.run(out.l[i], out.r[i], 0.35f);
  // Fade the last second out.
  const std::size_t fade = samples(1.0);
  for (std::size_t i = out.size() - fade; i < out.size(); ++i) {
    const float k = static_cast<float>(out.size() - i) / static_cast<float>(fade);
    out.l[i] *= k * k;
    out.r[i] *= k * k;
  }
  normalise(out, 0.85f);
  return out;
}

// Background music: a calm 30 s loop. Every voice wraps round the loop, the
// room sound is taken from a second pass so its tail is periodic too, and the
// loop is turned to start on a zero crossing.
Stereo background() {
  const double beat = 60.0 / 96.0;  // 48 beats = 30 s exactly
  const std::size_t n = samples(48 * beat);
  Stereo dry(n);
  // Four-bar harmony: arpeggio roots by bar.
  const int roots[12] = {0, 0, 3, 2, 0, 0, 3, 4, 2, 3, 1, 0};
  const int pattern[8] = {0, 2, 4, 2, 5, 4, 2, 1};
  for (int bar = 0; bar < 12; ++bar) {
    for (int k = 0; k < 8; ++k) {
      const double at = (bar * 4 + k * 0.5) * beat;
      const float pan = (k % 2 == 0) ? -0.3f : 0.3f;
      add(dry, samples(at), samples(2.2), pan, true, pluck(yo_note(roots[bar] + pattern[k]), k == 0 ? 0.2f : 0.13f));
    }
    add(dry, samples(bar * 4 * beat), samples(1.6), 0.0f, true,
        taiko(bar % 4 == 3 ? 0.32f : 0.22f, static_cast<std::uint64_t>(bar + 10)));
    add(dry, samples((bar * 4 + 2) * beat), samples(0.1), 0.3f, true, clack(0.07f));
  }
  // A flute line over the middle bars.
  // clang-format off
  const struct {
    double at, len;
    int degree;
  } line[] = {{16, 1.5, 10}, {17.5, 0.5, 9},  {18, 2, 8},  {20, 1.5, 9},  {21.5, 0.5, 10}, {22, 2, 12},
              {24, 3, 11},   {27, 1, 10},     {28, 1.5, 9}, {29.5, 0.5, 8}, {30, 2, 7},     {32, 4, 8}};
  // clang-format on
  for (const auto& f : line) {
    const double len = f.len * beat;
    add(dry, samples(f.at * beat), samples(len + 0.05), 0.1f, true,
        flute(yo_note(f.degree), len, 0.11f, static_cast<std::uint64_t>(f.at * 10)));
  }
  // A low drone whose frequencies complete whole cycles in the loop.
  const double loop_s = static_cast<double>(n) / sr;
  auto cycles = [&](double f) { return std::round(f * loop_s) / loop_s; };
  const double d1 = cycles(yo_note(-10)), d2 = cycles(yo_note(-7)), lfo = 2.0 / loop_s;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / sr;
    const double swell = 0.75 + 0.25 * std::sin(2 * pi * lfo * t);
    const float v = static_cast<float>(0.05 * swell * (std::sin(2 * pi * d1 * t) + 0.6 * std::sin(2 * pi * d2 * t)));
    dry.l[i] += v;
    dry.r[i] += v;
  }
  // Room sound over two passes; keep the second.
  Reverb rv(0.78f);
  Stereo out(n);
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < n; ++i) {
      float l = dry.l[i], r = dry.r[i];
      rv.run(l, r, 0.3f);
      if (pass == 1) {
        out.l[i] = l;
        out.r[i] = r;
      }
    }
  // Start where both channels are quietest at a rising zero crossing of the left.
  std::size_t best = 0;
  float best_v = 1e9f;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    if (out.l[i] <= 0 && out.l[j] > 0) {
      const float v = std::fabs(out.l[i]) + std::fabs(out.r[i]) + std::fabs(out.r[j]);
      if (v < best_v) {
        best_v = v;
        best = j;
      }
    }
  }
  Stereo turned(n);
  for (std::size_t i = 0; i < n; ++i) {
    turned.l[i] = out.l[(best + i) % n];
    turned.r[i] = out.r[(best + i) % n];
  }
  normalise(turned, 0.7f);
  return turned;
}

// Biquad band-pass (constant peak gain).
struct BandPass {
  double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  BandPass(double f, double q) {
    const double w = 2 * pi * f / sr, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - alpha) / a0;
  }
  double run(double x) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

struct CrowdLook {
  double seconds, attack, decay;  // whole length, rise and fall of the swell
  double low, high;               // band of the voices
  int voices;
  double excitement;  // 0 murmur .. 1 roar with clapping
};

// Crowd: many band-limited noisy voices, each with its own slow chatter
// envelope, under one swell; cheers add claps. `pan` -1 left .. 1 right.
Stereo crowd(const CrowdLook& look, float pan, std::uint64_t seed) {
  Rng rng(seed);
  const std::size_t n = samples(look.seconds);
  Stereo out(n);
  std::vector<double> sway(n);
  for (std::size_t i = 0; i < n; ++i) sway[i] = 0.8 * env_sin(2 * pi * 0.7 * static_cast<double>(i) / sr);
  for (int v = 0; v < look.voices; ++v) {
    const double f = look.low * std::pow(look.high / look.low, rng.unit());
    BandPass bp(f, 2.5 + 2 * rng.unit());
    const double rate = 2.5 + 4 * rng.unit(), ph = rng.unit() * 2 * pi, start = rng.unit() * look.attack;
    const float vp = std::clamp(pan * 0.6f + static_cast<float>(rng.range(-0.5, 0.5)), -1.0f, 1.0f);
    const float gl = std::cos((vp + 1) * 0.25f * static_cast<float>(pi)),
                gr = std::sin((vp + 1) * 0.25f * static_cast<float>(pi));
    const double amp = 0.6 + 0.8 * rng.unit();
    for (std::size_t i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / sr;
      const double chatter = 0.55 + 0.45 * env_sin(2 * pi * rate * t + ph + sway[i]);
      const double on = t < start ? 0.0 : std::min(1.0, (t - start) / 0.08);
      const float s = static_cast<float>(amp * on * chatter * bp.run(rng.range(-1, 1)));
      out.l[i] += s * gl;
      out.r[i] += s * gr;
    }
  }
  // Hand claps in a cheer: short bright bursts at random.
  const int claps = static_cast<int>(look.excitement * 28 * look.seconds);
  for (int c = 0; c < claps; ++c) {
    const std::size_t at = samples(rng.range(look.attack * 0.5, look.seconds - look.decay * 0.6));
    const float cp = std::clamp(pan * 0.6f + static_cast<float>(rng.range(-0.6, 0.6)), -1.0f, 1.0f);
    auto burst = std::make_shared<BandPass>(1500 + 1500 * rng.unit(), 1.2);
    auto r2 = std::make_shared<Rng>(rng.next());
    const float amp = static_cast<float>(0.25 + 0.35 * rng.unit());
    add(out, at, samples(0.03), cp, false,
        [=](double t) { return static_cast<float>(amp * std::exp(-t * 160) * burst->run(r2->range(-1, 1)) * 3.0); });
  }
  // The swell of the whole crowd.
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / sr;
    const double rise = std::min(1.0, t / look.attack);
    const double fall = std::min(1.0, (look.seconds - t) / look.decay);
    const float e = static_cast<float>(std::sin(0.5 * pi * rise) * std::max(0.0, fall) * std::max(0.0, fall));
    out.l[i] *= e;
    out.r[i] *= e;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen <sound dir>\n");
    return 2;
  }
  const std::string dir = argv[1];
  if (!tool::dir_make(dir)) {
    std::fprintf(stderr, "soundgen: cannot create %s\n", dir.c_str());
    return 1;
  }
  std::vector<std::string> errors;
  auto write = [&](const std::string& name, const Stereo& pcm) {
    if (!tool::ogg_write(dir + "/" + name, pcm, quality)) errors.push_back(dir + "/" + name + ": cannot write");
  };
  write("opening.ogg", opening());
  write("bgm.ogg", background());

  const CrowdLook murmur{2.6, 0.4, 0.9, 250, 900, 36, 0.0};
  const CrowdLook reaction{2.0, 0.12, 1.3, 400, 1800, 40, 0.25};
  const CrowdLook cheer{3.0, 0.25, 1.4, 450, 2600, 56, 1.0};
  Stereo low = crowd(murmur, 0.0f, 101);
  normalise(low, 0.35f);
  write("kansei_low.ogg", low);
  for (const auto& [name, look, peak, seed] :
       {std::tuple{"middle", reaction, 0.6f, 202u}, std::tuple{"high", cheer, 0.85f, 303u}}) {
    for (const auto& [side, pan] : {std::pair{"r", 0.75f}, std::pair{"l", -0.75f}}) {
      Stereo s = crowd(look, pan, seed + (pan > 0 ? 0u : 1u));
      normalise(s, peak);
      write(std::string("kansei_") + name + "_" + side + ".ogg", s);
    }
  }
  for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  return errors.empty() ? 0 : 1;
}
