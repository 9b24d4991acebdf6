// What every function promises, whatever it computes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <thread>

#include "support/guarded_page.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

using Bytes = std::vector<std::byte>;

constexpr std::byte kUnwritten{0xA5};

// These look at their arrays before their count; all others at the count first.
constexpr const char* kArraysFirst =
    "(Abs|Arg|CIS)_..fc|(Modf|NearbyInt|Rint|Cbrt|InvCbrt|InvSqrt|Pow2o3|Pow3o2|Erfc)_|(Acosh|Asinh|Atanh)_..f_|"
    "Powx_32f_|Powx_64f_A5|Tan_32f_A24|Tan_64f_A50|Tanh_64f_A53|Erf_32f_A11";

bool sameBits(const Evaluation& a, const Evaluation& b) {
  return a.status == b.status &&
         std::memcmp(a.results.data(), b.results.data(), a.results.size() * sizeof(Results)) == 0;
}

// Ordinary elements, with every eleventh an arbitrary one if asked for.
std::vector<Point> mixedPoints(const Function& function, std::size_t count, bool withArbitrary) {
  std::vector<Point> points = ordinaryPoints(function, count);
  const std::vector<Point> arbitrary = arbitraryPoints(function, count);
  for (std::size_t i = count % 11; withArbitrary && i < count; i += 11) points[i] = arbitrary[i];
  return points;
}

// A call out of place on ordinary memory.
struct PlainCall {
  PlainCall(const Function& function, const std::vector<Point>& points) {
    for (int k = 0; k < 2; ++k) {
      src[k] = packOperand(function, points, std::min(k, function.operands - 1));
      dst[k].assign(points.size() * function.destinationSize(), kUnwritten);
    }
    status = function.call(pointers(), static_cast<int>(points.size()));
  }

  Pointers pointers() { return {{src[0].data(), src[1].data()}, {dst[0].data(), dst[1].data()}}; }

  Bytes src[2], dst[2];
  VmStatus status;
};

class Contract : public testing::TestWithParam<Function> {
 protected:
  const Function& function = GetParam();
};

TEST_P(Contract, RefusesBadArgumentsInOrder) {
  PlainCall call(function, ordinaryPoints(function, 20));
  for (Bytes& dst : call.dst) std::ranges::fill(dst, kUnwritten);
  const auto expectRefused = [&](const Pointers& pointers, int len, VmStatus status) {
    const CallReport report = callIn({kUpward | kFlushToZero, 0x0C7F}, function, pointers, len);
    EXPECT_EQ(report.status, status) << "count " << len;
    EXPECT_TRUE(report.controlIntact && report.flags == 0);
    for (const Bytes& dst : call.dst) EXPECT_EQ(dst, Bytes(dst.size(), kUnwritten));
  };

  for (const int len : {0, -1, INT_MIN}) expectRefused(call.pointers(), len, StatusBadLength);
  for (int k = 0; k < function.sourceArrays() + function.destinations; ++k) {
    Pointers pointers = call.pointers();
    if (k < function.sourceArrays()) {
      pointers.src[k] = nullptr;
    } else {
      pointers.dst[k - function.sourceArrays()] = nullptr;
    }
    expectRefused(pointers, 20, StatusNullPointer);
    expectRefused(pointers, 0, function.matches(kArraysFirst) ? StatusNullPointer : StatusBadLength);
  }
}

TEST_P(Contract, StaysWithinItsArraysAtAnyLengthAndAlignment) {
  const GuardedPage pages[4];
  for (int len = 1; len <= 67; ++len) {
    for (const bool withArbitrary : {false, true}) {
      const PlainCall expected(function, mixedPoints(function, len, withArbitrary));
      // Against the lower guard page, against the upper one, and at an odd distance from it.
      for (const int gap : {-1, 0, 1 + len % 31}) {
        const auto place = [gap](const GuardedPage& page, const Bytes& contents) {
          std::ranges::fill(page.bytes(), kUnwritten);
          return page.bytes().data() + (gap < 0 ? 0 : GuardedPage::kSize - gap - contents.size());
        };
        Pointers pointers;
        for (int k = 0; k < 2; ++k) {
          pointers.src[k] =
              std::memcpy(place(pages[k], expected.src[k]), expected.src[k].data(), expected.src[k].size());
          pointers.dst[k] = place(pages[2 + k], expected.dst[k]);
        }
        ASSERT_EQ(function.call(pointers, len), expected.status);
        for (int k = 0; k < 2; ++k) {
          Bytes page(GuardedPage::kSize, kUnwritten);
          std::ranges::copy(expected.dst[k],
                            &page[static_cast<std::byte*>(pointers.dst[k]) - pages[2 + k].bytes().data()]);
          ASSERT_EQ(std::memcmp(page.data(), pages[2 + k].bytes().data(), page.size()), 0) << "count " << len;
          ASSERT_EQ(std::memcmp(pointers.src[k], expected.src[k].data(), expected.src[k].size()), 0);
        }
      }
    }
  }
}

TEST_P(Contract, GivesTheSameInPlace) {
  if (function.sourceParts != function.destinationParts) return;
  for (const int len : {1, 7, 16, 61}) {
    for (const bool withArbitrary : {false, true}) {
      const PlainCall expected(function, mixedPoints(function, len, withArbitrary));
      for (int s = 0; s < function.sourceArrays(); ++s) {
        for (int d = 0; d < function.destinations; ++d) {
          PlainCall call = expected;
          Pointers pointers = call.pointers();
          pointers.dst[d] = call.src[s].data();
          EXPECT_EQ(function.call(pointers, len), expected.status);
          EXPECT_TRUE(call.src[s] == expected.dst[d]) << "count " << len;
        }
      }
    }
  }
}

TEST_P(Contract, SurvivesAnyBitsInAnyModeAndRestoresTheControlRegisters) {
  EXPECT_EQ(evaluate(function, ordinaryPoints(function, 1024)).status, StatusOk);
  for (const auto& points : {specialPoints(function), arbitraryPoints(function, 1003), samplePoints(function, 500)}) {
    for (const unsigned modes : allModes()) {
      const Evaluation got = evaluate(function, points, {modes});
      EXPECT_TRUE(got.controlIntact) << "mode " << modes;
      EXPECT_GE(got.status, StatusOk);
    }
    // 53-bit precision, and 24-bit precision toward zero. Only this modulus computes under the caller's word.
    for (const unsigned short word : {0x027F, 0x0C7F}) {
      const Evaluation got = evaluate(function, points, {0, word});
      EXPECT_TRUE(got.controlIntact) << "x87 word " << word;
      EXPECT_TRUE(function.matches("Abs_32fc") || sameBits(got, evaluate(function, points))) << "x87 word " << word;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, Contract, testing::ValuesIn(catalogue()),
                         [](const auto& test) { return test.param.name; });

TEST(Threads, KeepTheirOwnControlSettings) {
  const Environment environments[] = {{0}, {kUpward, 0x027F}, {kDownward | kFlushToZero, 0x0C7F}, {kDenormalsAreZero}};
  const auto runAll = [](Environment environment) {
    std::vector<Evaluation> all;
    for (const Function& function : catalogue())
      all.push_back(evaluate(function, mixedPoints(function, 500, true), environment));
    return all;
  };

  std::vector<Evaluation> together[std::size(environments)];
  {
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < std::size(environments); ++t)
      threads.emplace_back([&, t] { together[t] = runAll(environments[t]); });
  }
  for (std::size_t t = 0; t < std::size(environments); ++t) {
    const std::vector<Evaluation> alone = runAll(environments[t]);
    for (std::size_t i = 0; i < alone.size(); ++i) {
      EXPECT_TRUE(together[t][i].controlIntact && sameBits(together[t][i], alone[i])) << catalogue()[i];
    }
  }
}

}  // namespace
}  // namespace zorvm::test
