#include "OruHashCodeIter.h"
#include "OruHashDico.h"
#include "OruHashTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {
unsigned FewBuckets(const void* p) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p) / 8 % 3);
}
int SameAddress(const void* a, const void* b) { return a == b ? 0 : 1; }

// Random inserts and removals against std::set, with elements piled into long probe chains:
// removals must keep every remaining element reachable. Once through the caller's functions
// (a hash of three values), once through pointer identity, whose probe makes no call: there the
// elements are addresses alike in their low 32 bits, never read, so they share one hash.
TEST(HashTable, MatchesASetUnderCollidingInsertsAndRemovals) {
    std::vector<char> pool(400);
    std::vector<void*> colliding;
    for (uintptr_t i = 1; i <= 400; ++i)
        colliding.push_back(reinterpret_cast<void*>((i << 36) | 0x40));
    struct Case {
        const char* what;
        OruHashTable::HashFunction hash;
        OruHashTable::CompareFunction compare;
        std::vector<void*> elements;
    };
    std::vector<Case> cases = {{"functions", FewBuckets, SameAddress, {}},
                               {"identity", nullptr, nullptr, colliding}};
    for (char& c : pool)
        cases[0].elements.push_back(&c);
    for (const Case& c : cases) {
        OruHashTable table(c.hash, c.compare, 10);
        std::set<void*> model;
        std::mt19937 random(7);
        for (int step = 0; step < 5000; ++step) {
            void* p = c.elements[random() % c.elements.size()];
            if (random() % 3) {
                EXPECT_EQ(table.Insert(p), model.insert(p).second ? 1 : 0) << c.what;
            } else {
                EXPECT_EQ(table.Remove(p), model.erase(p) ? p : nullptr) << c.what;
            }
            if (step % 97 == 0) {
                for (void* e : c.elements)
                    ASSERT_EQ(table.Locate(e) != nullptr, model.count(e) == 1)
                        << c.what << " step " << step;
            }
        }
        EXPECT_EQ(table.Size(), static_cast<int>(model.size())) << c.what;
        EXPECT_EQ(table.Dimension(), 10); // the nominal dimension stays; storage grew on its own

        std::set<void*> walked;
        int bucket = 0, position = 0;
        while (void* p = table.Next(bucket, position))
            EXPECT_TRUE(walked.insert(p).second) << c.what;
        EXPECT_EQ(walked, model) << c.what;
    }
}

TEST(HashTable, CursorsEndAndGoStale) {
    OruHashTable table(FewBuckets, SameAddress, 4);
    EXPECT_TRUE(OruHashCodeIter(&table).AtEnd());
    EXPECT_TRUE(OruHashCodeIter(static_cast<const OruHashTable*>(nullptr)).AtEnd());
    int a = 0, b = 0;
    table.Insert(&a);
    table.Insert(&b);
    OruHashCodeIter it(&table);
    void* first = table[it];
    ASSERT_NE(first, nullptr);
    table.Remove(first);
    EXPECT_EQ(table[it], nullptr); // the slot no longer holds what the cursor stood on
    int count = 0;
    for (OruHashCodeIter walk(&table); table[walk]; ++walk)
        ++count;
    EXPECT_EQ(count, 1);
}

// Emptying clears the control bytes alone: the slots keep the old pointers, which a lookup must
// not take for elements, whether it finds them at their home slot or further on.
TEST(HashTable, RemoveAllForgetsElementsLeftInTheirSlots) {
    std::vector<long> pool(500);
    OruHashTable table(nullptr, nullptr, 10);
    for (long& p : pool)
        table.Insert(&p);
    table.RemoveAll();
    EXPECT_EQ(table.Size(), 0);
    for (long& p : pool)
        ASSERT_EQ(table.Locate(&p), nullptr);
    for (size_t i = 0; i < pool.size(); i += 3)
        table.Insert(&pool[i]);
    for (size_t i = 0; i < pool.size(); ++i)
        ASSERT_EQ(table.Locate(&pool[i]), i % 3 == 0 ? &pool[i] : nullptr) << i;
}

// Pointers alike in their low 32 bits and of other top bits (never read, so they need not point
// anywhere): they share a hash, and the first one makes the table widen its slots, with the
// elements already stored, in the middle of a probe chain and in a rebuild's fill.
TEST(HashTable, WidensItsSlotsForPointersOfOtherTopBits) {
    std::vector<long> pool(300);
    auto far = [&](size_t i) {
        return reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(&pool[i]) + (uint64_t(1) << 40));
    };
    for (OruHashTable::CompareFunction compare : {&SameAddress, OruHashTable::CompareFunction()}) {
        OruHashTable table(compare ? FewBuckets : nullptr, compare, 10);
        for (long& p : pool)
            table.Insert(&p);
        for (size_t i = 0; i < pool.size(); i += 2)
            EXPECT_EQ(table.Insert(far(i)), 1);
        EXPECT_EQ(table.Remove(&pool[0]), &pool[0]);
        OruHashTable rebuilt(table.GetHashFunction(), compare, 20);
        EXPECT_EQ(rebuilt.InsertAll(table), table.Size());
        for (const OruHashTable* t : {&table, &rebuilt}) {
            EXPECT_EQ(t->Size(), 449);
            for (size_t i = 0; i < pool.size(); ++i) {
                ASSERT_EQ(t->Locate(&pool[i]), i == 0 ? nullptr : &pool[i]) << i;
                ASSERT_EQ(t->Locate(far(i)), i % 2 == 0 ? far(i) : nullptr) << i;
            }
            int walked = 0, bucket = 0, position = 0;
            while (t->Next(bucket, position))
                ++walked;
            EXPECT_EQ(walked, 449);
        }
    }
}

// A rebuild fills an empty table of the same functions without duplicate checks; any other
// target (already holding elements, or of other functions) must still drop the duplicates.
TEST(HashTable, InsertAllAddsEachElementOnce) {
    std::vector<char> pool(300);
    OruHashTable source(FewBuckets, SameAddress, 10);
    OruHashTable identity(nullptr, nullptr, 10);
    for (size_t i = 0; i < pool.size(); i += 2) {
        source.Insert(&pool[i]);
        identity.Insert(&pool[i]);
    }
    struct Case {
        const char* what;
        OruHashTable::HashFunction hash;
        OruHashTable::CompareFunction compare;
        size_t alreadyHeld; // elements of the source inserted before, every sixth pointer
    };
    const Case cases[] = {
        {"empty, same functions", FewBuckets, SameAddress, 0},
        {"holding some, same functions", FewBuckets, SameAddress, 6},
        {"empty, pointer identity", nullptr, nullptr, 0},
        {"holding some, pointer identity", nullptr, nullptr, 6},
    };
    for (const Case& c : cases) {
        OruHashTable target(c.hash, c.compare, 4); // small: the fill must grow it
        int held = 0;
        for (size_t i = 0; c.alreadyHeld && i < pool.size(); i += c.alreadyHeld)
            held += target.Insert(&pool[i]);
        EXPECT_EQ(target.InsertAll(source), source.Size() - held) << c.what;
        EXPECT_EQ(target.Size(), source.Size()) << c.what;
        for (size_t i = 0; i < pool.size(); ++i)
            ASSERT_EQ(target.Locate(&pool[i]) != nullptr, i % 2 == 0) << c.what << " " << i;
    }
    EXPECT_EQ(identity.Locate(nullptr), nullptr);
    EXPECT_EQ(source.Locate(nullptr), nullptr);
}

TEST(HashDico, MatchesAMapUnderInsertsAndRemovals) {
    std::vector<int> values(300);
    OruHashDico dico(10);
    std::map<std::string, void*> model;
    std::mt19937 random(11);
    for (int step = 0; step < 4000; ++step) {
        int i = static_cast<int>(random() % values.size());
        std::string key = "k" + std::to_string(i);
        OruUnicodeString ukey(key.c_str());
        if (random() % 3) {
            EXPECT_EQ(dico.Insert(ukey, &values[i]), model.emplace(key, &values[i]).second ? 1 : 0);
        } else {
            auto it = model.find(key);
            EXPECT_EQ(dico.Remove(ukey), it == model.end() ? nullptr : it->second);
            if (it != model.end())
                model.erase(it);
        }
    }
    EXPECT_EQ(dico.Size(), static_cast<int>(model.size()));
    std::map<std::string, void*> walked;
    int bucket = 0, position = 0;
    OruUnicodeString key;
    while (void* value = dico.Next(bucket, position, &key))
        walked.emplace(key.ToUTF8(), value);
    EXPECT_EQ(walked, model);
    for (OruHashCodeIter it(&dico); dico[it]; it.Advance())
        EXPECT_EQ(model.at(dico.ItemName(it).ToUTF8()), it.Current());
    dico.RemoveAll();
    EXPECT_EQ(dico.Size(), 0);
    EXPECT_EQ(dico.Locate(OruUnicodeString("k1")), nullptr);
}
} // namespace
