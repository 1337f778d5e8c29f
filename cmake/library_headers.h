// The library headers that nearly every file uses, compiled once. Nothing of ours belongs here.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <charconv>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <deque>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#ifdef TAVRIN_TESTS
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
