// How the text of a chain of N error objects grows with N (bench/README.md).
// Each object is the source of the next. There are three kinds of chain:
// - plain error objects;
// - error objects of a program's own class, which keeps their text;
// - two plain halves, joined through an object of the program's own.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Iterations.h"
#include "house/core/BasicClass.h"
#include "house/model/Exception.h"
#include "house/model/Room.h"

namespace {

const CRoom kRoom(1, 1);

class CQuietError : public CException {
  public:
    using CException::CException;
};

// An object whose text is an error object's.
class CRelay : public CBasicClass {
  public:
    explicit CRelay(const CBasicClass* pInner) : m_pInner(pInner) {}
    [[nodiscard]] std::string ToString() const override {
        return m_pInner->ToString();
    }
    [[nodiscard]] std::string DebugInfo() const override { return {}; }
    [[nodiscard]] std::string ClassName() const override { return "CRelay"; }
    bool Assign(const CBasicClass* /*pOther*/) override { return false; }
    [[nodiscard]] bool IsEqual(const CBasicClass* /*pOther*/) const override {
        return false;
    }
    [[nodiscard]] bool IsValid() const override { return true; }

  private:
    const CBasicClass* m_pInner;
};

template <class Error>
void AppendChain(std::vector<std::unique_ptr<CException>>& vecChain,
                 std::size_t nLength, const CBasicClass* pSource) {
    for (std::size_t n = 0; n < nLength; ++n) {
        vecChain.push_back(std::make_unique<Error>("e", pSource));
        pSource = vecChain.back().get();
    }
}

void Measure(benchmark::State& state, const CException& last) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(last.ToString());
    }
    state.SetComplexityN(state.range(0));
}

template <class Error>
void ChainOf(benchmark::State& state) {
    std::vector<std::unique_ptr<CException>> vecChain;
    AppendChain<Error>(vecChain, static_cast<std::size_t>(state.range(0)),
                       &kRoom);
    Measure(state, *vecChain.back());
}

void JoinedChains(benchmark::State& state) {
    const auto nHalf = static_cast<std::size_t>(state.range(0) / 2);
    std::vector<std::unique_ptr<CException>> vecChain;
    AppendChain<CException>(vecChain, nHalf, &kRoom);
    const CRelay relay(vecChain.back().get());
    AppendChain<CException>(vecChain, nHalf, &relay);
    Measure(state, *vecChain.back());
}

void ChainLengths(benchmark::internal::Benchmark* pBenchmark) {
    FixIterations(pBenchmark);
    pBenchmark->RangeMultiplier(8)->Range(64, 32768)->Complexity(benchmark::oN);
}

}  // namespace

BENCHMARK_TEMPLATE(ChainOf, CException)
    ->Name("ErrorChain/plain")
    ->Apply(ChainLengths);
BENCHMARK_TEMPLATE(ChainOf, CQuietError)
    ->Name("ErrorChain/derived")
    ->Apply(ChainLengths);
BENCHMARK(JoinedChains)->Name("ErrorChain/joined")->Apply(ChainLengths);
