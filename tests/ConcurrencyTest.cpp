// Many threads at once, each with objects of its own, all reading one shared
// house. Every text stays exact. The collector holds exactly the room texts
// appended to it, each of them whole, also while it is emptied. With the tsan
// preset, ThreadSanitizer reports any data race of the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "house/container/House.h"
#include "house/model/CashOffice.h"
#include "house/model/Date.h"
#include "house/model/Exception.h"
#include "house/model/Room.h"

namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 40;
constexpr std::int32_t kRoomsPerHouse = 6;

// A text in the collector: a room's (counter 0) or a cash office's.
using TextKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

std::string RoomLine(std::int32_t nNumber, std::int32_t nArea) {
    return "Room no. " + std::to_string(nNumber) + " covers an area of " +
           std::to_string(nArea) + " square feet.\n";
}

std::string CounterLine(std::int32_t nCounter) {
    return " Counter no. " + std::to_string(nCounter) + ".\n";
}

// Splits a collector's text into room texts and cash office texts, and
// counts each. A cash office's text is a room line and a counter line.
// Anything that is not a whole text fails the test.
std::map<TextKey, int> CountTexts(const std::string& strText) {
    std::vector<TextKey> vecTexts;
    std::size_t nStart = 0;
    while (nStart < strText.size()) {
        const std::size_t nEnd = strText.find('\n', nStart);
        if (nEnd == std::string::npos) {
            ADD_FAILURE() << "a piece of a text at the end: "
                          << strText.substr(nStart);
            break;
        }
        const std::string strLine = strText.substr(nStart, nEnd + 1 - nStart);
        nStart = nEnd + 1;
        std::int32_t nFirst = 0;
        std::int32_t nSecond = 0;
        if (std::sscanf(strLine.c_str(),
                        "Room no. %d covers an area of %d square feet.",
                        &nFirst, &nSecond) == 2 &&
            strLine == RoomLine(nFirst, nSecond)) {
            vecTexts.emplace_back(nFirst, nSecond, 0);
        } else if (std::sscanf(strLine.c_str(), " Counter no. %d.", &nFirst) ==
                       1 &&
                   strLine == CounterLine(nFirst) && !vecTexts.empty() &&
                   std::get<2>(vecTexts.back()) == 0) {
            std::get<2>(vecTexts.back()) = nFirst;
        } else {
            ADD_FAILURE() << "not a whole text: " << strLine;
        }
    }
    std::map<TextKey, int> counts;
    for (const TextKey& key : vecTexts) {
        ++counts[key];
    }
    return counts;
}

// Everything the collector holds. A house without rooms adds nothing to it.
std::string CollectorText() {
    CHouse empty(CDate(1, 1, 2000, 0, 0, 0));
    return empty.ForEachDoToString();
}

// The objects of one thread, and the texts they must give, worked out
// before the threads start.
class CWorker {
  public:
    CWorker(int nIndex, const CHouse& shared)
        : m_nNumber(nIndex + 1),
          m_date(static_cast<std::uint32_t>(nIndex + 1), 6, 2000, 12, 0, 0),
          m_house(m_date),
          m_office(m_nNumber, 99, m_nNumber),
          m_error("full", &m_house),
          m_first("first", nullptr),
          m_second("second", &m_first),
          m_shared(shared) {
        for (std::int32_t nArea = 1; nArea <= kRoomsPerHouse; ++nArea) {
            EXPECT_TRUE(m_house.Insert(CRoom(m_nNumber, nArea)));
        }
        // Two error objects that name each other.
        m_first = CException("first", &m_second);
        const auto objects = Objects();
        std::transform(objects.begin(), objects.end(), m_expected.begin(),
                       [](const CBasicClass* pObject) {
                           return std::make_pair(pObject->ToString(),
                                                 pObject->DebugInfo());
                       });
    }
    CWorker(const CWorker&) = delete;
    CWorker& operator=(const CWorker&) = delete;

    // Runs every operation many times, counting the room texts it appends
    // to the collector (see Appended).
    void Run() {
        for (int nRound = 0; nRound < kRounds; ++nRound) {
            CheckTexts();
            CheckCopies();
            CheckCollector();
        }
    }

    const std::map<TextKey, int>& Appended() const { return m_appended; }

  private:
    static constexpr std::size_t kObjects = 6;

    // The objects whose texts are checked: the thread's own and the shared
    // house.
    std::array<const CBasicClass*, kObjects> Objects() const {
        return {&m_date, &m_house, &m_office, &m_error, &m_first, &m_shared};
    }

    void CheckTexts() {
        const auto objects = Objects();
        for (std::size_t nObject = 0; nObject < kObjects; ++nObject) {
            EXPECT_EQ(objects.at(nObject)->ToString(),
                      m_expected.at(nObject).first);
            EXPECT_EQ(objects.at(nObject)->DebugInfo(),
                      m_expected.at(nObject).second);
        }
    }

    void CheckCopies() {
        CHouse copy(m_house);
        EXPECT_TRUE(copy == m_house);
        EXPECT_TRUE(copy.Insert(CRoom(m_nNumber, 50)));
        EXPECT_FALSE(m_house == copy);
        EXPECT_TRUE(copy.Assign(&m_house));
        EXPECT_TRUE(copy.IsEqual(&m_house));
        // A copy of the shared house, read by every thread at once.
        CHouse fromShared(m_shared);
        EXPECT_TRUE(fromShared == m_shared);
        copy = m_shared;
        EXPECT_EQ(copy.DebugInfo(), m_shared.DebugInfo());

        CException error(m_error);
        EXPECT_TRUE(error == m_error);
        EXPECT_TRUE(error.Assign(&m_first));
        EXPECT_FALSE(error.IsEqual(&m_error));

        CCashOffice office(1, 1, 1);
        EXPECT_TRUE(office.Assign(&m_office));
        EXPECT_TRUE(office == m_office);
        CDate date(1, 1, 1, 1, 1, 1);
        EXPECT_TRUE(date.Assign(&m_date));
        EXPECT_TRUE(m_house.Find(CRoom(m_nNumber, 1)));
        EXPECT_FALSE(m_house.Insert(CRoom(m_nNumber, 2)));
    }

    void CheckCollector() {
        // What ForEachDoToString returns is whole texts, this house's among
        // them. The collector only grows, so each read is checked from where
        // this thread's last read ended.
        const std::string strCollected = m_house.ForEachDoToString();
        for (std::int32_t nArea = 1; nArea <= kRoomsPerHouse; ++nArea) {
            ++m_appended[{m_nNumber, nArea, 0}];
        }
        ASSERT_GE(strCollected.size(), m_nSeen);
        const TextKey last{m_nNumber, kRoomsPerHouse, 0};
        EXPECT_GE(CountTexts(strCollected.substr(m_nSeen))[last], 1);
        m_nSeen = strCollected.size();

        CRoom room(m_nNumber, 100);
        AppendRoomText(&room);
        AppendRoomText(&m_office);
        ++m_appended[{m_nNumber, 100, 0}];
        ++m_appended[{m_nNumber, 99, m_nNumber}];
    }

    std::int32_t m_nNumber;
    CDate m_date;
    CHouse m_house;
    CCashOffice m_office;
    CException m_error;
    CException m_first;
    CException m_second;
    const CHouse& m_shared;
    std::array<std::pair<std::string, std::string>, kObjects> m_expected;
    std::map<TextKey, int> m_appended;
    std::size_t m_nSeen = 0;
};

TEST(Concurrency, ThreadsWithTheirOwnObjectsAndOneSharedHouse) {
    CHouse shared(CDate(27, 12, 1978, 0, 0, 0));
    ASSERT_TRUE(shared.Insert(CRoom(10, 20)));
    ASSERT_TRUE(shared.Insert(CCashOffice(11, 21, 2)));

    const std::string strBefore = CollectorText();
    std::vector<std::unique_ptr<CWorker>> vecWorkers;
    vecWorkers.reserve(kThreads);
    for (int nIndex = 0; nIndex < kThreads; ++nIndex) {
        vecWorkers.push_back(std::make_unique<CWorker>(nIndex, shared));
    }
    std::vector<std::thread> vecThreads;
    vecThreads.reserve(kThreads);
    std::transform(
        vecWorkers.begin(), vecWorkers.end(), std::back_inserter(vecThreads),
        [](const std::unique_ptr<CWorker>& pWorker) {
            return std::thread([&worker = *pWorker] { worker.Run(); });
        });
    for (std::thread& thread : vecThreads) {
        thread.join();
    }

    // The collector still begins with what it held before. The rest is
    // exactly the texts appended, each whole, in counts that add up.
    const std::string strAfter = CollectorText();
    ASSERT_EQ(strAfter.compare(0, strBefore.size(), strBefore), 0);
    std::map<TextKey, int> expected;
    for (const auto& pWorker : vecWorkers) {
        for (const auto& [key, nCount] : pWorker->Appended()) {
            expected[key] += nCount;
        }
    }
    EXPECT_EQ(CountTexts(strAfter.substr(strBefore.size())), expected);
}

TEST(Concurrency, CollectorEmptiedWhileOtherThreadsAppend) {
    // Threads append and read while one empties the collector again and
    // again. Every read holds whole texts only. Once every thread is done,
    // emptying it leaves exactly what is appended afterwards.
    constexpr int kClears = 200;
    std::vector<std::thread> vecThreads;
    vecThreads.reserve(kThreads);
    for (int nIndex = 0; nIndex < kThreads - 1; ++nIndex) {
        vecThreads.emplace_back([nIndex] {
            CHouse house(CDate(1, 1, 2000, 0, 0, 0));
            EXPECT_TRUE(house.Insert(CRoom(nIndex + 1, 1)));
            CCashOffice office(nIndex + 1, 2, 3);
            for (int nRound = 0; nRound < kRounds; ++nRound) {
                AppendRoomText(&office);
                static_cast<void>(CountTexts(house.ForEachDoToString()));
            }
        });
    }
    vecThreads.emplace_back([] {
        for (int nClear = 0; nClear < kClears; ++nClear) {
            ClearRoomTexts();
            static_cast<void>(CountTexts(CollectorText()));
        }
    });
    for (std::thread& thread : vecThreads) {
        thread.join();
    }

    ClearRoomTexts();
    CCashOffice office(5, 6, 7);
    AppendRoomText(&office);
    EXPECT_EQ(CountTexts(CollectorText()),
              (std::map<TextKey, int>{{TextKey{5, 6, 7}, 1}}));
}

}  // namespace
