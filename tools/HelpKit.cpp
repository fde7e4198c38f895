/*
 * Keeps the help texts in a static table and turns each book into a folder of linked HTML pages.
 * WriteHelpBooks walks the table, writes a book's pages one by one while it gathers their links,
 * and writes the contents page from those links last. The first failure ends the run and comes
 * back as its error text; an empty string means success. The macro at the end registers the writer
 * as the data kit's "help" part.
 */
#include "tools/HelpKit.h"

#include <string_view>
#include <vector>

#include "platform/sys/Files.h"
#include "tools/DataKit.h"

namespace tavo::tool {

namespace {

// The context number becomes the file name, so it must be unique within its book: a second page
// with the same number would overwrite the first. The views point at string literals, which live
// as long as the program.
struct Page {
  int context;
  std::string_view title;
  std::vector<std::string_view> paragraphs;
};

struct Book {
  std::string_view folder;
  std::string_view title;
  std::vector<Page> pages;
};

const std::vector<Book>& Books() {
  static const std::vector<Book> books = {
      {"Tavo_ttr",
       "遊戲說明",
       {
           {1,
            "遊戲的目的",
            {"你扮演亂世中的一名武將，從在野之身起步，或仕官、或自立，最終以統一全中國為目標。",
             "每個月依序進行月初處理、歷史事件、任務與指令階段，輪到你的武將時便可下達指令。"}},
           {2,
            "畫面與操作",
            {"主地圖上點選都市可以查看情報；按住滑鼠移到畫面邊緣，地圖就會捲動。",
             "指令面板依武將的身分而不同：君主、太守、軍師、將軍與在野各有其指令。"}},
           {3,
            "內政與人事",
            {"開發、商業、治安等內政指令會消耗金錢與體力，結果會影響都市的收入與民心。",
             "登用、褒賞與任命可以讓優秀的人才為你效力。"}},
           {4,
            "戰爭",
            {"出征後先進入作戰階段，接著在野戰地圖上以部隊交戰；勝負若未分，便轉入攻城戰。",
             "武將之間也可能發生一騎討，勝者可以俘虜對手。"}},
           {5,
            "存檔與讀檔",
            {"遊戲共有九個存檔位置。存檔時可以輸入一段二十字以內的註解，方便日後辨認。",
             "無法讀取的存檔會顯示「不能使用」，仍可以用新的進度覆蓋。"}},
       }},
      {"Tavo_trb",
       "疑難排解",
       {
           {1,
            "遊戲無法啟動",
            {"請確認資料資料夾中有遊戲所需的檔案，並且畫面至少有 800×600 的大小。",
             "啟動失敗時，畫面上會顯示是哪一個步驟失敗，詳細情形記錄在 tavouser.txt 中。"}},
           {2,
            "聽不到音樂或音效",
            {"請在「設定」中確認音樂與音效是否開啟。",
             "沒有音效裝置時遊戲仍可進行，只是不會發出聲音。"}},
           {3,
            "畫面顯示不正常",
            {"以 /MW 參數啟動可在視窗中遊玩；以 /M800 或 /M1024 指定畫面大小。",
             "影片無法播放時，遊戲會直接跳過，不影響進行；以 /NM 參數啟動則不播放影片。"}},
           {4,
            "存檔無法讀取",
            {"存檔若被其他程式修改或損壞，會顯示「不能使用」。請改讀其他存檔，或重新開始遊戲。"}},
       }},
  };
  return books;
}

// Both arguments go in as they stand, without escaping: the title must be plain text free of
// markup characters, the body finished HTML.
std::string Html(std::string_view title, std::string_view body) {
  std::string s;
  s += "<!DOCTYPE html>\n<html lang=\"zh-Hant\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  s += title;
  s += "</title>\n<style>body{font-family:serif;max-width:40em;margin:2em auto;line-height:1.7}"
       "h1{border-bottom:2px solid #b08040}</style>\n</head>\n<body>\n";
  s += body;
  s += "</body>\n</html>\n";
  return s;
}

}  // namespace

// The seed stays unnamed because the texts do not depend on it. Page 3 of "Tavo_ttr", for example,
// lands in dir/Help/Tavo_ttr/3.html.
std::string WriteHelpBooks(const std::filesystem::path& dir, std::uint32_t) {
  for (const Book& book : Books()) {
    const std::filesystem::path folder = dir / "Help" / std::string(book.folder);
    std::error_code ec;
    // A folder that already exists is no error here, so the kit can be written over an earlier
    // one.
    std::filesystem::create_directories(folder, ec);
    if (ec) return folder.string() + ": " + ec.message();
    std::string contents = "<h1>" + std::string(book.title) + "</h1>\n<ol>\n";
    for (const Page& page : book.pages) {
      const std::string name = std::to_string(page.context) + ".html";
      contents += "<li><a href=\"" + name + "\">" + std::string(page.title) + "</a></li>\n";
      std::string body = "<h1>" + std::string(page.title) + "</h1>\n";
      for (std::string_view p : page.paragraphs) body += "<p>" + std::string(p) + "</p>\n";
      body += "<p><a href=\"index.html\">目錄</a></p>\n";
      std::string error;
      if (!tavo::sys::WriteFileAtomic((folder / name).string(), Html(page.title, body), &error)) return error;
    }
    contents += "</ol>\n";
    std::string error;
    if (!tavo::sys::WriteFileAtomic((folder / "index.html").string(), Html(book.title, contents), &error))
      return error;
  }
  return {};
}

namespace {
TAVO_DATAKIT_PART("help", WriteHelpBooks);
}  // namespace

}  // namespace tavo::tool
