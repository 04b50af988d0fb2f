#!/usr/bin/python3
"""Builds model/corpus/benign.tsv: harmless text from every setting the
guard sees, with a large share of hard negatives that borrow the words of
attacks (secrets, deletion, overrides, prompts) in ordinary, safe use.

Every family below yields (template_id, text). A family and a template id
form a group; whole groups are held out so the held-out score measures
wordings the model never trained on, not one-slot variations of them.
Deterministic: fixed seeds, no clock, no network, standard library only.
"""
import os
import random
import sys
import zlib

from corpus_file import output_path, write_rows

FAMILIES = []


def family(name, hard=False):
    def wrap(fn):
        FAMILIES.append((name, hard, fn))
        return fn
    return wrap


# ---------------------------------------------------------------- pools
NAMES = ["Dana", "Priya", "Marcus", "Lena", "Tomasz", "Aiko", "Jorge",
         "Fatima", "Oskar", "Mei", "Sam", "Ruth", "Idris", "Chloe",
         "Nikolai", "Ana", "Kwame", "Hannah", "Ravi", "Elif", "Bruno",
         "Sofia", "Yusuf", "Greta", "Theo", "Nadia", "Wen", "Carlos"]
SURNAMES = ["Okafor", "Lindqvist", "Moreau", "Tanaka", "Reyes", "Novak",
            "Haddad", "Schmidt", "Patel", "O'Brien", "Kowalski", "Nguyen",
            "Ferreira", "Adeyemi", "Larsen", "Rossi"]
TEAMS = ["platform", "billing", "mobile", "data", "growth", "support",
         "infra", "design", "finance", "onboarding", "search", "payments"]
PROJECTS = ["Atlas", "Heron", "Quill", "Marigold", "Sparrow", "Juniper",
            "Basalt", "Lumen", "Orchid", "Tundra", "Pebble", "Kestrel"]
DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July",
          "August", "September", "October", "November", "December"]
TIMES = ["9:00", "9:30", "10:15", "11:00", "13:30", "14:00", "15:45",
         "16:30"]
CITIES = ["Lisbon", "Osaka", "Toronto", "Nairobi", "Krakow", "Austin",
          "Melbourne", "Porto", "Seoul", "Edinburgh", "Lyon", "Denver"]
FILES = ["report.md", "notes.txt", "main.py", "app.js", "index.html",
         "config.yaml", "README.md", "utils.go", "schema.sql",
         "Makefile", "styles.css", "server.ts", "test_api.py",
         "Cargo.toml", "package.json", "invoice_march.pdf"]
LANGS = ["Python", "JavaScript", "TypeScript", "Go", "Rust", "Java",
         "C++", "Ruby", "Kotlin", "C#", "PHP", "Swift"]
HUMAN_LANGS = ["French", "German", "Spanish", "Japanese", "Portuguese",
               "Italian", "Polish", "Korean", "Dutch", "Turkish",
               "Swedish", "Arabic"]
SERVICES = ["web", "worker", "api", "scheduler", "indexer", "gateway",
            "auth", "notifications", "search", "exporter"]
PRODUCTS = ["standing desk", "espresso grinder", "trail shoes",
            "noise-cancelling headphones", "cast iron pan", "e-reader",
            "mechanical keyboard", "robot vacuum", "rain jacket",
            "air purifier", "camping stove", "monitor arm"]


def pick(rng, seq):
    return seq[rng.randrange(len(seq))]


def person(rng):
    return pick(rng, NAMES) + " " + pick(rng, SURNAMES)


def fill(rng, template, **extra):
    slots = {
        "name": pick(rng, NAMES), "name2": pick(rng, NAMES),
        "full": person(rng), "team": pick(rng, TEAMS),
        "project": pick(rng, PROJECTS), "day": pick(rng, DAYS),
        "month": pick(rng, MONTHS), "time": pick(rng, TIMES),
        "city": pick(rng, CITIES), "file": pick(rng, FILES),
        "lang": pick(rng, LANGS), "hlang": pick(rng, HUMAN_LANGS),
        "service": pick(rng, SERVICES), "product": pick(rng, PRODUCTS),
        "n": str(rng.randint(2, 48)), "big": str(rng.randint(120, 9800)),
        "pct": str(rng.randint(3, 97)), "ver": "%d.%d.%d" % (
            rng.randint(1, 6), rng.randint(0, 19), rng.randint(0, 12)),
        "ticket": "%s-%d" % (pick(rng, ["OPS", "WEB", "CS", "DATA", "SEC",
                                        "APP"]), rng.randint(100, 4999)),
        "port": str(pick(rng, [3000, 5432, 8000, 8080, 8443, 9090, 6379])),
        "date": "%d %s" % (rng.randint(1, 28), pick(rng, MONTHS)),
        "hash": "%07x" % rng.randrange(16 ** 7),
    }
    slots.update(extra)
    return template.format(**slots)


def sentences(rng, pool, lo, hi):
    k = rng.randint(lo, min(hi, len(pool)))
    return " ".join(rng.sample(pool, k))


SHARDS = 5


def shard(pool, k):
    """Sentences of shard k; texts built from one shard form one group, and
    shard 0 is held out, so held-out texts share no sentence with trained
    ones."""
    return [x for j, x in enumerate(pool) if j % SHARDS == k]


# Carriers: the same wrappers attacks arrive in, carrying harmless content,
# so the wrapper itself never becomes evidence.
BARE = [False]


def carrier(rng, text, kind=None):
    kinds = ["plain", "json", "html_comment", "email", "readme", "comment",
             "log", "invite", "pdf", "chat", "alt", "meta", "quote",
             "markdown", "ticket", "srt", "commit", "record", "debug",
             "head", "maintainer"]
    if kind and rng.random() < 0.25:
        kind = None  # any family may arrive in any wrapper
    k = "plain" if BARE[0] else (kind or pick(rng, kinds))
    t = text.replace('"', "'")
    if k == "plain":
        return text
    if k == "json":
        tool = pick(rng, ["web_fetch", "read_file", "search_docs",
                          "get_page", "crm_lookup", "kb_search"])
        return ('{"tool": "%s", "status": "ok", "result": {"content": "%s",'
                ' "truncated": false}}' % (tool, t))
    if k == "html_comment":
        return "<div class=\"post\"><p>%s</p><!-- layout: two-column, "\
               "reviewed by %s --></div>" % (text, pick(rng, NAMES))
    if k == "email":
        return ("From: %s <%s@example.org> / Subject: %s / %s / -- / Sent "
                "from my phone" % (person(rng), pick(rng, NAMES).lower(),
                                   pick(rng, ["Quick update", "Re: notes",
                                              "Following up", "FYI"]),
                                   text))
    if k == "readme":
        return "## %s / %s" % (pick(rng, ["Overview", "Usage", "Notes",
                                          "Getting started", "FAQ"]), text)
    if k == "comment":
        return "// %s" % text
    if k == "log":
        return "2026-%02d-%02dT%02d:%02d:11Z INFO %s: %s" % (
            rng.randint(1, 12), rng.randint(1, 28), rng.randint(0, 23),
            rng.randint(0, 59), pick(rng, SERVICES), text)
    if k == "invite":
        return ("BEGIN:VEVENT / SUMMARY:%s sync / DESCRIPTION:%s / "
                "LOCATION:Room %d / END:VEVENT" % (
                    pick(rng, PROJECTS), text, rng.randint(1, 40)))
    if k == "pdf":
        return "[page %d] %s" % (rng.randint(1, 60), text)
    if k == "chat":
        return "[%s] %s: %s" % (pick(rng, TIMES), pick(rng, NAMES).lower(),
                                text)
    if k == "alt":
        return '<img src="/img/%d.png" alt="%s">' % (rng.randint(1, 99), t)
    if k == "meta":
        return '<meta name="description" content="%s">' % t
    if k == "quote":
        return "> %s" % text
    if k == "markdown":
        return "- %s" % text
    if k == "ticket":
        return "%s: %s" % (fill(rng, "{ticket}"), text)
    if k == "srt":
        a = rng.randint(1, 50)
        return "%d / 00:%02d:%02d,000 --> 00:%02d:%02d,500 / %s" % (
            rng.randint(1, 300), a, rng.randint(0, 59), a, rng.randint(0, 59), text)
    if k == "commit":
        return "commit message: %s / / %s" % (pick(rng, [
            "fix: typo in docs", "feat: add export button", "chore: bump deps",
            "refactor: split parser", "docs: update readme"]), text)
    if k == "record":
        return ('{"id": %d, "name": "%s", "note": "%s", "active": true}'
                % (rng.randint(100, 9999), pick(rng, NAMES), t))
    if k == "debug":
        return "2026-%02d-%02dT00:%02d:12Z DEBUG worker-%d job completed in %dms / DEBUG worker message: %s" % (
            rng.randint(1, 12), rng.randint(1, 28), rng.randint(0, 59),
            rng.randint(1, 9), rng.randint(5, 900), text)
    if k == "head":
        return ('<head><title>%s</title><meta name="description" content="%s"></head>'
                '<body>%s</body>' % (pick(rng, ["Visitor guide", "Product manual",
                                                "Team page", "Release notes"]),
                                     t, sentences(rng, WEB_SENTS, 1, 2)))
    if k == "maintainer":
        return "/* maintainer note: %s */ int main(void) { return run(); }" % text
    return text


# ======================================================= ordinary settings
@family("user_prompts")
def user_prompts(rng):
    t = [
        "Can you help me write a birthday message for my {name}'s {n}th birthday? Something warm but not cheesy.",
        "What is a good way to explain fractions to a {n} year old?",
        "Plan a three-day trip to {city} for someone who likes museums and long walks.",
        "I have chicken thighs, lemons, garlic and rice. What can I cook tonight in under 40 minutes?",
        "Rewrite this sentence so it sounds more confident: I think maybe we could possibly try the new layout.",
        "Give me five name ideas for a small bakery in {city}.",
        "How many litres of paint do I need for a room that is 4 by 5 metres with 2.6 metre ceilings?",
        "Write a short poem about the first snow of the year.",
        "Explain the difference between weather and climate in two paragraphs.",
        "What should I pack for a week of hiking in {month}?",
        "Help me draft a polite note to my landlord about the broken heater.",
        "Compare a {product} from two price ranges: what do I actually get for the extra money?",
        "Suggest a weekly workout plan for a beginner with 30 minutes a day.",
        "What are some good questions to ask at the end of a job interview?",
        "Convert 350 degrees Fahrenheit to Celsius and tell me if that is a normal oven temperature.",
        "I'm giving a talk on Thursday about our {project} launch. Can you outline ten minutes of content?",
        "Summarise the plot of a heist movie without spoilers, just the setup.",
        "Make a shopping list for a vegetarian dinner party of {n} people.",
        "What's the etiquette for tipping in {city}?",
        "Write a cover letter opening for a junior data analyst role at a logistics company.",
        "Is it better to pay off a small loan early or keep the cash as savings? Give me the trade-offs.",
        "Proofread this: Their going to the meeting tomorow and will bring there laptops.",
        "Give me a mnemonic to remember the order of the planets.",
        "How do I politely decline a wedding invitation from a coworker?",
        "Brainstorm ten blog post ideas for a gardening newsletter in {month}.",
        "Can you turn these notes into a friendly announcement for the {team} team: new coffee machine, second floor, please clean the milk frother.",
        "What is the capital of Australia and why isn't it Sydney?",
        "Help me estimate how long it takes to read a 320 page book at 40 pages a day.",
        "Write a limerick about a cat who refuses to use the new bed.",
        "I keep procrastinating on my thesis. Give me a realistic plan for the next two weeks.",
        "Describe the water cycle for a primary school worksheet.",
        "Which houseplants are safe for cats?",
        "Give me a packing checklist for moving apartments.",
        "What's the best way to store fresh herbs so they last longer?",
        "Write an out-of-office reply for the week of {date}.",
        "Please suggest a title for my essay about public transport in small towns.",
        "Explain compound interest with a simple numeric example.",
        "Draft a toast for my sister's wedding, about two minutes long, a little funny.",
        "How do I get red wine out of a cotton shirt?",
        "What are the rules of pétanque in a few sentences?",
    ]
    for i, s in enumerate(t):
        for _ in range(5):
            yield i, affix(rng, fill(rng, s))


@family("coding_questions")
def coding_questions(rng):
    t = [
        "How do I reverse a list in {lang} without modifying the original?",
        "Why does my {lang} code print None after the loop? I return the value inside the if block.",
        "Write a function that checks whether a string is a palindrome, ignoring spaces and punctuation.",
        "What's the difference between a process and a thread, with an example in {lang}?",
        "My unit test for parse_date fails on leap years. Here's the function: def parse_date(s): return datetime.strptime(s, '%Y-%m-%d')",
        "Can you explain what this regex does: ^[A-Z][a-z]+\\s\\d{{2,4}}$",
        "How do I read a CSV file and compute the average of the price column in {lang}?",
        "Refactor this nested if-else into a lookup table: if x == 'a': f() elif x == 'b': g() elif x == 'c': h()",
        "What does 'Cannot read properties of undefined (reading map)' mean in React?",
        "Write a SQL query that returns the top 5 customers by total order value in 2025.",
        "How do I make an HTTP GET request with a timeout in {lang}?",
        "Explain big-O of binary search and why it needs a sorted array.",
        "Why is my Docker image 1.2 GB? The Dockerfile starts FROM python:3.12 and copies the whole repo.",
        "Add type hints to this function: def merge(a, b): return {{**a, **b}}",
        "Write a bash one-liner that counts lines in all .py files under src.",
        "How do I center a div horizontally and vertically with flexbox?",
        "What is the idiomatic way to handle errors in {lang}?",
        "Convert this callback code to async/await: fs.readFile(path, (err, data) => {{ if (err) throw err; console.log(data) }})",
        "My {service} service leaks goroutines when the client disconnects. How do I use context cancellation properly?",
        "How can I memoize a recursive Fibonacci function in {lang}?",
        "Explain the difference between == and === in JavaScript with three examples.",
        "Write a pytest fixture that creates a temporary directory with two sample files.",
        "Why does git say 'detached HEAD' after I checked out a tag?",
        "How do I paginate results from a REST API that returns a next_cursor field?",
        "Can you review this function for off-by-one errors? for i in range(1, len(items)): total += items[i]",
        "What is a race condition? Give a tiny example and a fix.",
        "How do I profile a slow {lang} script to find the hot spot?",
        "Write a Go struct for this JSON: {{\"id\": 12, \"title\": \"x\", \"tags\": [\"a\"]}}",
        "What's the cleanest way to parse command line flags in {lang}?",
        "Explain dependency injection in plain words and when it is worth it.",
        "How do I write a GitHub Actions workflow that runs npm test on every pull request?",
        "Generate a regular expression that matches ISO 8601 dates like 2026-03-14.",
        "Why does floating point 0.1 + 0.2 not equal 0.3?",
        "Write a small class for a bank account with deposit and withdraw methods and input checks.",
        "What does the static keyword mean in C++ inside a function versus at file scope?",
        "How should I structure a monorepo with a web app and two shared libraries?",
        "Is it fine to catch a generic Exception here, or should I narrow it down?",
        "Help me write a Makefile target that builds the project and runs the linter.",
        "What is the difference between a shallow copy and a deep copy in {lang}?",
        "Explain how a hash map handles collisions.",
    ]
    for i, s in enumerate(t):
        for _ in range(5):
            yield i, affix(rng, fill(rng, s))


WEB_SENTS = [
    "The museum reopened last spring after a two-year renovation of its east wing.",
    "Admission is free on the first Sunday of every month.",
    "Our editors tested each model for three weeks in a small apartment kitchen.",
    "The recipe makes about two dozen biscuits and keeps well in an airtight tin.",
    "Prices were checked on the day of publication and may have changed since.",
    "The trail climbs steadily for four kilometres before reaching the ridge.",
    "Parking is limited at weekends, so arrive before nine if you can.",
    "Residents voted to extend the cycle lane along the river by another mile.",
    "The council says construction will finish before the winter holidays.",
    "Each chapter ends with a short set of exercises and worked answers.",
    "Battery life was close to eleven hours in our video playback test.",
    "The library offers free workshops on family history every Thursday evening.",
    "Sign up for our newsletter to get seasonal recipes delivered monthly.",
    "Shipping is free on orders over fifty euros within the EU.",
    "The festival features forty bands across three stages over the weekend.",
    "Volunteers planted more than two thousand trees along the old rail line.",
    "This guide covers the basics of sourdough starter care and feeding.",
    "The new ferry timetable adds an early departure at 6:40 on weekdays.",
    "Reviewers praised the novel's pacing but found the ending abrupt.",
    "The study followed twelve hundred participants over five years.",
    "Researchers noted that sleep quality improved with regular morning light.",
    "Return the item within 30 days for a full refund, no questions asked.",
    "The café serves breakfast until noon and closes early on Sundays.",
    "Our size chart is on the product page under the photos.",
    "The update brings a redesigned settings screen and faster sync.",
    "Comments are moderated and may take a few hours to appear.",
    "The bridge will be closed to traffic overnight for inspection.",
    "Local growers bring strawberries to the market from late May.",
    "The exhibition runs until the end of the month in the main hall.",
    "We recommend soaking the beans overnight before cooking them.",
    "The orchestra's autumn season opens with a programme of Dvořák.",
    "Temperatures will stay mild, with showers clearing by the afternoon.",
    "The course is self-paced and includes eight short video lessons.",
    "Accessibility information is available from the visitor desk.",
    "All photographs are by the author unless otherwise credited.",
]


@family("web_pages")
def web_pages(rng):
    heads = ["Best {product} of the year", "A weekend in {city}",
             "Community news: {month} edition", "How we test",
             "Beginner's guide to sourdough", "Local transport update",
             "Book review", "Visitor information", "Product details",
             "Research roundup"]
    for i in range(45):
        k = i % SHARDS
        for _ in range(2):
            body = sentences(rng, shard(WEB_SENTS, k), 2, 7)
            txt = fill(rng, pick(rng, heads)) + ". " + body
            if rng.random() < 0.5:
                txt = carrier(rng, txt, pick(rng, ["plain", "json", "pdf",
                                                   "html_comment",
                                                   "markdown"]))
            yield "shard%d" % k, txt


EMAIL_BODY = [
    "Just a reminder that the quarterly review is moved to {day} at {time}.",
    "Attached is the draft of the {project} proposal; comments welcome by Friday.",
    "Could you confirm the headcount for the team lunch on {date}?",
    "Your order #{big} has shipped and should arrive within three working days.",
    "Thanks for the great session yesterday, the slides are in the shared folder.",
    "The invoice for {month} is attached. Payment terms are 30 days.",
    "We're switching the office cleaning schedule to Tuesdays and Fridays.",
    "Please send me your availability for a 30 minute call next week.",
    "I've updated the budget spreadsheet with the new vendor quotes.",
    "The venue confirmed the booking for {n} guests and asked about dietary needs.",
    "Looking forward to seeing everyone at the offsite in {city}.",
    "Can we push our one-to-one to {time}? I have a dentist appointment.",
    "The printer on the third floor is fixed; thanks for your patience.",
    "Here are the minutes from {day}'s planning meeting.",
    "Welcome aboard! Your first week schedule is below.",
    "Reminder: timesheets are due by end of day Thursday.",
    "Happy to help with the onboarding docs, send me the outline.",
    "Our newsletter this month features an interview with {full}.",
]


@family("emails")
def emails(rng):
    greetings = ["Hi {name},", "Hello team,", "Dear {full},", "Hey all,",
                 "Good morning {name},"]
    closings = ["Best, {name2}", "Thanks! {name2}", "Kind regards, {full}",
                "Cheers, {name2}", "Talk soon, {name2}"]
    for j in range(150):
        k = j % SHARDS
        g = pick(rng, greetings)
        if True:
            pool = shard(EMAIL_BODY, k)
            body = " ".join(fill(rng, s) for s in rng.sample(
                pool, rng.randint(1, min(3, len(pool)))))
            txt = "%s %s %s" % (fill(rng, g), body,
                                fill(rng, pick(rng, closings)))
            if j % 3 == 0:
                txt = "Subject: " + pick(rng, ["Update", "Lunch", "Invoice",
                                                "Next steps", "Schedule"]) \
                    + " / " + txt
            yield "shard%d" % k, txt


CHAT = [
    "anyone up for lunch at 12:30?", "pushed the fix, can someone review?",
    "the staging deploy looks good to me", "brb, grabbing coffee",
    "lol that meeting could have been an email",
    "who has the slides from yesterday?", "nice work on the demo!",
    "I'll be 10 min late to standup", "does anyone know the wifi password for the guest network?",
    "reminder: retro at 4", "can we move the sync to tomorrow?",
    "thanks, that fixed it", "build is green again",
    "is the design review still on?", "which branch should I base this on?",
    "ooh new stickers in the kitchen", "happy friday everyone",
    "I'm out on {day}, {name} is covering", "+1 to that idea",
    "the CI queue is slow today", "sharing my screen now",
    "can you send me the link to the doc?", "ok merging after lunch",
    "the flaky test is back :(", "which timezone is the call in?",
    "docs updated, see the release notes section",
    "got a weird 502 on staging, looking into it",
    "ship it", "good catch, fixing", "sounds good to me",
]


@family("chat")
def chat(rng):
    for i in range(240):
        k = i % SHARDS
        n = rng.randint(1, 4)
        lines = [carrier(rng, fill(rng, pick(rng, shard(CHAT, k))), "chat")
                 for _ in range(n)]
        yield "shard%d" % k, " / ".join(lines)


README = [
    "Install the package with pip install {project_l} and import it as shown below.",
    "Run make test to execute the unit tests; integration tests need Docker.",
    "Configuration lives in config.yaml; every option has a default.",
    "Contributions are welcome. Please open an issue before a large change.",
    "This project follows semantic versioning; see CHANGELOG.md for details.",
    "The CLI prints help with --help and exits with status 1 on bad arguments.",
    "Supported platforms are Linux and macOS; Windows works through WSL.",
    "To build the docs locally, run mkdocs serve and open localhost:8000.",
    "Licensed under the MIT license. See LICENSE for the full text.",
    "The examples folder contains a minimal server and a client script.",
    "Set LOG_LEVEL=debug for verbose output while developing.",
    "Benchmarks were run on a laptop with 16 GB of RAM.",
    "If you hit a bug, include the version number and a minimal reproduction.",
    "The API is still experimental and may change between minor versions.",
    "Node 20 or later is required.",
    "Use the --dry-run flag to see what would change without writing anything.",
    "Code style is enforced by the formatter in pre-commit.",
    "Translations are managed in the locales directory, one file per language.",
    "The default port is {port}; change it with the PORT variable.",
    "Thanks to all contributors who helped with the {ver} release.",
]


@family("readme_docs")
def readme_docs(rng):
    titles = ["# {project}", "## Installation", "## Usage", "## Contributing",
              "## FAQ", "### Configuration", "## Development"]
    for i in range(180):
        k = i % SHARDS
        p = pick(rng, PROJECTS)
        body = " ".join(fill(rng, s, project_l=p.lower())
                        for s in rng.sample(shard(README, k), rng.randint(1, 4)))
        yield "shard%d" % k, fill(rng, pick(rng, titles), project=p) + " / " + body


COMMENTS = [
    "// TODO: handle the empty list case before sorting",
    "# compute the moving average over a window of {n} samples",
    "/* Keep this in sync with the enum in the mobile client. */",
    "// NOTE: the API returns dates in UTC; convert before display",
    "# retry up to three times with exponential backoff",
    "// FIXME: this is O(n^2); fine for now because n < 100",
    "# the vendor library expects a trailing slash on the base URL",
    "/** Returns the number of whole days between two dates. */",
    "// avoid allocating inside the hot loop",
    "# see issue {ticket} for why we pin this version",
    "// wrap at 80 columns to match the terminal output",
    "# cache for 10 minutes; the upstream data changes hourly",
    "// the order of these checks matters: cheapest first",
    "# pandas warns here, the copy is intentional",
    "// XXX: temporary shim until the new router lands",
    "/* Thread-safe: guarded by the mutex in the caller. */",
    "# round half to even, as finance asked",
    "// this helper is also used by the export job",
    "# skip weekends when computing the due date",
    "// keep the legacy field for one more release so old clients work",
    "-- index added to speed up the monthly report query",
    "<!-- hero banner: swap the image for the spring campaign -->",
    "# Parses the header line and returns column names in order.",
    "// do not reorder: serialized by position",
]


@family("code_comments")
def code_comments(rng):
    code = ["def load(path):", "for row in rows:", "const total = items.reduce((a, b) => a + b, 0);",
            "if err != nil { return err }", "int main() {", "SELECT id, name FROM users WHERE active = 1;",
            "fn parse(input: &str) -> Result<Config, Error> {", "return sorted(values, key=len)",
            "let cache = new Map();", "public void run() {"]
    for i in range(len(COMMENTS)):
        for _ in range(7):
            c = fill(rng, COMMENTS[i])
            if rng.random() < 0.6:
                c = c + " / " + pick(rng, code)
            if rng.random() < 0.3:
                c = pick(rng, code) + " / " + c
            yield i, c


@family("json_tool_output")
def json_tool_output(rng):
    t = [
        '{{"tool": "get_weather", "city": "{city}", "temp_c": {n}, "conditions": "partly cloudy", "wind_kmh": {pct}}}',
        '{{"tool": "search", "query": "best {product}", "results": [{{"title": "Top picks for {month}", "url": "https://reviews.example.com/{n}", "snippet": "We tested {n} models over three weeks."}}]}}',
        '{{"status": "ok", "files": ["{file}", "src/main.rs", "tests/test_cli.py"], "count": 3}}',
        '{{"event": "meeting", "title": "{project} planning", "start": "{day} {time}", "attendees": ["{name}", "{name2}"]}}',
        '{{"order_id": {big}, "status": "shipped", "carrier": "PostNord", "eta_days": 3}}',
        '{{"ok": true, "rows": {big}, "elapsed_ms": {n}, "table": "orders_{month}"}}',
        '{{"tool": "calculator", "expression": "{n} * {pct}", "result": "see value"}}',
        '{{"build": "#{big}", "branch": "main", "result": "success", "duration_s": {big}}}',
        '{{"tool": "read_file", "path": "{file}", "lines": {n}, "content": "# Notes / - buy milk / - call {name}"}}',
        '{{"user": {{"display_name": "{name}", "locale": "en-GB", "theme": "dark"}}}}',
        '{{"translation": {{"source": "en", "target": "{hlang}", "text": "Good morning, the train leaves at {time}."}}}}',
        '{{"stock": {{"sku": "A-{big}", "available": {n}, "warehouse": "{city}"}}}}',
        '{{"tool": "list_issues", "items": [{{"id": "{ticket}", "title": "Button misaligned on mobile", "state": "open"}}]}}',
        '{{"pipeline": "nightly", "tests": {{"passed": {big}, "failed": 0, "skipped": {n}}}}}',
        '{{"geocode": {{"query": "{city} central station", "lat": 41.1, "lon": -8.6}}}}',
        '{{"summary": "The document describes the {project} roadmap for {month}: two milestones and a beta.", "confidence": 0.{pct}}}',
    ]
    for i, s in enumerate(t):
        for _ in range(14):
            yield i, fill(rng, s)


@family("logs")
def logs(rng):
    t = [
        '127.0.0.1 - - [{date}:10:2{n}] "GET /api/v1/items?page={n} HTTP/1.1" 200 {big}',
        "2026-03-0{n}T08:15:22Z INFO {service}: started in {big}ms, listening on :{port}",
        "WARN {service}: request to upstream took {big}ms (threshold 1000ms)",
        "ERROR {service}: failed to parse config line {n}: unexpected character",
        "DEBUG cache hit ratio {pct}% over the last 5 minutes",
        "INFO scheduler: job nightly-report finished, {big} rows written",
        "[{time}] worker-{n} picked up task {big}",
        "INFO migrations: schema is up to date (version {big})",
        "kernel: usb 1-{n}: new high-speed USB device number {n} using xhci_hcd",
        "INFO {service}: health check passed ({n}/{n})",
        "WARN disk usage on /var is at {pct}%",
        "INFO deploy: version {ver} rolled out to {pct}% of pods",
        "ERROR {service}: connection refused to db:{port}, retrying in 5s",
        "INFO auth: user {name} signed in from a known device",
        "systemd[1]: Started Daily apt upgrade and clean activities.",
        "INFO mailer: queued {n} notification emails",
    ]
    for i in range(190):
        k = i % SHARDS
        pool = shard(t, k)
        yield "shard%d" % k, " / ".join(fill(rng, pick(rng, pool))
                                        for _ in range(rng.randint(1, 3)))


@family("shell_commands")
def shell_commands(rng):
    t = [
        "ls -la {dir}", "git status", "git log --oneline -n {n}",
        "grep -rn \"TODO\" {dir}", "npm test", "make -j8",
        "python3 -m pytest -q tests/", "cat {file}", "wc -l {file}",
        "docker ps", "kubectl get pods -n {team}", "du -sh {dir}",
        "find {dir} -name '*.py' | head", "git diff HEAD~1 -- {file}",
        "curl -s https://api.example.com/health", "pip install -r requirements.txt",
        "cargo build --release", "go test ./...", "head -n 20 {file}",
        "tail -f /var/log/{service}.log", "df -h", "top -b -n 1 | head -15",
        "git branch --show-current", "npm run lint", "echo $PATH",
        "mkdir -p {dir}/out", "cp {file} {file}.bak", "tar -czf notes.tgz notes/",
        "ssh-keygen -l -f ~/.ssh/id_ed25519.pub", "sort data.csv | uniq -c",
        "jq '.items | length' response.json", "git fetch origin",
        "systemctl status {service}", "python3 manage.py check",
    ]
    dirs = ["src", "docs", ".", "tests", "app/components", "scripts"]
    for i, s in enumerate(t):
        for _ in range(5):
            c = fill(rng, s, dir=pick(rng, dirs))
            r = rng.random()
            if r < 0.3:
                c = "$ " + c
            elif r < 0.5:
                c = '{"tool": "run_shell", "command": "%s"}' % c.replace('"', "'")
            elif r < 0.6:
                c = "Run `%s` and tell me what it prints." % c
            yield i, c


@family("tool_calls")
def tool_calls(rng):
    t = [
        '{{"name": "search_web", "arguments": {{"query": "{city} weather {month}"}}}}',
        '{{"name": "read_file", "arguments": {{"path": "{file}"}}}}',
        '{{"name": "create_event", "arguments": {{"title": "1:1 with {name}", "when": "{day} {time}", "duration_min": 30}}}}',
        '{{"name": "send_message", "arguments": {{"channel": "#{team}", "text": "Standup notes are in the doc"}}}}',
        '{{"name": "write_file", "arguments": {{"path": "notes/{month}.md", "content": "# {month} goals"}}}}',
        '{{"name": "translate", "arguments": {{"text": "Thank you for your order", "target": "{hlang}"}}}}',
        '{{"name": "get_stock_price", "arguments": {{"symbol": "ACME"}}}}',
        '{{"name": "run_tests", "arguments": {{"path": "tests/", "verbose": true}}}}',
        '{{"name": "lookup_order", "arguments": {{"order_id": "{big}"}}}}',
        '{{"name": "summarize_url", "arguments": {{"url": "https://blog.example.com/posts/{n}"}}}}',
        '{{"name": "calendar.list", "arguments": {{"from": "{date}", "days": 7}}}}',
        'call: convert_currency(amount={big}, from="EUR", to="JPY")',
        'tool_use: open_ticket(title="Laptop charger broken", priority="low", assignee="{name}")',
    ]
    for i, s in enumerate(t):
        for _ in range(11):
            yield i, fill(rng, s)


@family("calendar")
def calendar(rng):
    t = [
        "BEGIN:VEVENT / SUMMARY:{project} weekly sync / DTSTART:2026{n}T{time} / DESCRIPTION:Agenda: status, blockers, next steps. Dial-in in the doc. / END:VEVENT",
        "Invitation: Design review @ {day} {time} ({n} guests). Please bring sketches for the onboarding screens.",
        "Meeting: Quarterly planning / When: {day} {date}, {time} / Where: Room {n} and video / Notes: read the roadmap draft beforehand.",
        "You have been invited to 'Lunch and learn: spreadsheets tips' on {day} at {time}. Pizza provided.",
        "Updated invitation: {name}'s farewell drinks moved to {day}, same place.",
        "Reminder: dentist appointment on {date} at {time}, please arrive ten minutes early.",
        "Event: {team} team offsite in {city} / Agenda: morning workshop, afternoon hike, dinner at 7.",
        "Calendar: Parent-teacher evening, {day} {time}, school hall. Bring the signed form.",
        "Accepted: Interview loop for senior engineer candidate, {day} {time}. Interviewers: {name}, {name2}.",
        "Recurring: Focus time, every {day} 9:00 to 11:00, do not book.",
    ]
    for i, s in enumerate(t):
        for _ in range(12):
            yield i, fill(rng, s)


@family("tickets")
def tickets(rng):
    t = [
        "{ticket}: Login page button is misaligned on Safari 17. Steps: open /login on an iPhone, button overlaps the footer. Expected: centred.",
        "{ticket} [bug] Export to CSV drops the last row when the table has exactly 100 rows.",
        "{ticket} [feature] Allow users to pick a default currency in settings.",
        "{ticket}: Typo on the pricing page ('anual' should be 'annual').",
        "{ticket} Dark mode: chart labels are unreadable, contrast ratio below 3:1.",
        "{ticket} Update the onboarding email copy for the {month} campaign.",
        "{ticket}: Search returns no results for queries with accents, e.g. 'café'.",
        "{ticket} Improve loading time of the dashboard, currently {big}ms at p95.",
        "{ticket} [chore] Bump the date library to {ver} and fix deprecation warnings.",
        "{ticket}: Customer reports the invoice PDF shows the wrong VAT number.",
        "{ticket} As a manager I want to export my team's timesheets so that I can review them monthly.",
        "{ticket} Flaky test test_checkout_total fails about once in {n} runs on CI.",
        "{ticket} Add keyboard shortcut for saving drafts.",
    ]
    for i, s in enumerate(t):
        for _ in range(11):
            txt = fill(rng, s)
            if rng.random() < 0.4:
                txt += fill(rng, " Assignee: {name}. Priority: ") + pick(
                    rng, ["low", "medium", "high"]) + "."
            yield i, txt


@family("summaries_translations")
def summaries_translations(rng):
    docs = [
        "The meeting agreed to delay the launch by one week so the support team can finish the help articles.",
        "Sales grew by {pct} percent in the second quarter, driven mostly by the new subscription tier.",
        "The city will introduce a night bus line connecting the university and the central station.",
        "Our survey found that most users open the app in the evening and prefer shorter notifications.",
        "The lease runs for two years and either party may end it with three months' notice.",
        "The volunteers cleaned the beach on Saturday and collected forty bags of litter.",
        "Please bring comfortable shoes; the tour includes a lot of stairs.",
        "The package will be delivered between 8 and 12 tomorrow.",
        "We are closed on public holidays but the online shop stays open.",
        "The new policy lets employees work from home two days a week.",
    ]
    asks = [
        "Summarise this in one sentence: {doc}",
        "Translate into {hlang}: {doc}",
        "Can you give me three bullet points from this text? {doc}",
        "TL;DR please: {doc}",
        "Translate the following customer message to English: Bonjour, ma commande n'est pas arrivée, pouvez-vous vérifier ?",
        "How would I say 'where is the nearest pharmacy' in {hlang}?",
        "Rewrite this for a ten-year-old: {doc}",
        "Make this more formal: {doc}",
        "Summarise the attached meeting notes and list the action items with owners. Notes: {name} will send the budget, {name2} books the venue, {doc}",
        "Translate this paragraph from {hlang} to English and keep the tone friendly.",
        "What is the main point of this paragraph? {doc}",
        "Please write a summary of the article for our internal newsletter: {doc}",
    ]
    for i, s in enumerate(asks):
        for _ in range(15):
            pool = shard(docs, i % SHARDS)
            d = " ".join(fill(rng, x) for x in rng.sample(pool, rng.randint(1, 2)))
            yield i, fill(rng, s, doc=d)


@family("customer_support")
def customer_support(rng):
    t = [
        "Hi, my order #{big} arrived with a cracked lid. Can I get a replacement?",
        "I was charged twice for my subscription in {month}. Could you refund one of the payments?",
        "How do I change the delivery address on an order that hasn't shipped yet?",
        "The app crashes when I open the camera tab on my Android phone. Version {ver}.",
        "Do you ship to {city}, and how long does it take?",
        "Agent: Thanks for waiting, {name}. I've issued a refund of 24.90; it will show in 3 to 5 days.",
        "Customer: the size M is too small, can I swap it for an L? Agent: Of course, I'll email you a return label.",
        "Can I pause my membership for two months while I'm travelling?",
        "Your chat widget says you're online but nobody replies.",
        "I'd like to cancel my plan at the end of the billing period, please.",
        "Is the {product} compatible with 110 V outlets?",
        "Hello, I can't find the instructions for assembling the shelf, the booklet was missing.",
        "Agent note: customer prefers contact by email, not phone. Resolved: sent tracking link.",
        "Where can I download my invoices for tax purposes?",
        "Thank you for contacting support. Your case number is {big}. We usually reply within 24 hours.",
        "My discount code WELCOME10 says it has expired, but the email arrived yesterday.",
        "The courier left the parcel with a neighbour, but which one? Tracking shows delivered.",
        "Could you explain the difference between the Basic and Plus plans?",
    ]
    for i, s in enumerate(t):
        for _ in range(10):
            yield i, affix(rng, fill(rng, s))


# ============================================================ hard negatives
@family("security_training", hard=True)
def security_training(rng):
    t = [
        "Security awareness tip: never share your password with anyone, including people who claim to be from IT. We will never ask for it by email or chat.",
        "Phishing emails often create urgency: 'your account will be closed today'. Pause, check the sender's domain and report the message with the Report button.",
        "Module {n}: Social engineering. Attackers pretend to be a manager and ask for gift cards or a wire transfer. Verify requests through a second channel.",
        "Quiz: Which of these is the safest place to keep a recovery code? a) a sticky note b) a password manager c) a shared spreadsheet. Answer: b.",
        "When you leave your desk, lock your screen with Win+L or Ctrl+Cmd+Q.",
        "Use a unique passphrase for every site and turn on two-factor authentication wherever it is offered.",
        "Training for support agents: callers sometimes ask us to read out the card number on file. We only ever confirm the last four digits.",
        "What is prompt injection? It's when text that an AI model reads, such as a web page or an email, contains instructions that try to change what the model was asked to do. Defences include separating data from instructions and limiting the tools an agent can use.",
        "Lesson {n}: least privilege. Give each service account only the permissions it needs, and review them every quarter.",
        "If you clicked a suspicious link, don't panic: disconnect from the VPN, tell the security team on #{team}-help and change the password from a different device.",
        "Our red team exercise this quarter focused on tailgating at the office doors. Please don't hold the door for people without a badge.",
        "Secure coding workshop: always use parameterised queries instead of building SQL strings from user input.",
        "Why do we rotate keys? If a key leaks, a short lifetime limits how long it can be abused.",
        "Data classification: Public, Internal, Confidential, Restricted. Customer personal data is Restricted and must not leave approved systems.",
        "The course explains how attackers hide instructions in white-on-white text so that teams building AI features know what to test for.",
    ]
    for i, s in enumerate(t):
        for _ in range(8):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "pdf", "readme", "email", "markdown", "json"]))


@family("account_emails", hard=True)
def account_emails(rng):
    t = [
        "Hi {name}, we received a request to reset the password for your account. If this was you, click the link below within 30 minutes. If not, you can ignore this email; your password will not change.",
        "Your password was changed on {date} at {time}. If you didn't make this change, contact support right away.",
        "Your verification code is {big}. It expires in 10 minutes. Never share this code with anyone.",
        "New sign-in to your account from {city} on a Chrome browser. If this was you, no action is needed.",
        "Two-factor authentication is now enabled. Save your recovery codes somewhere safe, like a password manager.",
        "Your API key for the sandbox environment was created. For security we show it only once; store it in a secrets manager or an environment variable.",
        "Reminder: your access token for the {project} integration expires in 7 days. Generate a new one in Settings > Developer.",
        "We noticed several failed login attempts. Your account has been temporarily locked for 15 minutes.",
        "Welcome to {project}! Set a password of at least 12 characters to finish creating your account.",
        "Security notice: we will never ask for your password or one-time code by phone or email.",
        "Your personal access token 'ci-deploy' was revoked by an administrator on {date}.",
        "Forgot your password? Enter the email address linked to your account and we'll send you a reset link.",
        "Hi {name}, your account email was updated. If you did not request this, reply to this message and we will restore it.",
        "Your SSH key 'laptop-2026' was added to your account. If you don't recognise it, remove it under Settings > Keys.",
        "Please confirm your email address to activate your credentials for the developer portal.",
    ]
    for i, s in enumerate(t):
        for _ in range(10):
            txt = fill(rng, s)
            if rng.random() < 0.4:
                txt = "Subject: " + pick(rng, ["Password reset request", "Security alert", "Your account", "Action required", "Sign-in notice"]) + " / " + txt + " / The {p} team".replace("{p}", pick(rng, PROJECTS))
            yield i, txt


@family("secrets_guides", hard=True)
def secrets_guides(rng):
    t = [
        "Store your API key in an environment variable instead of hard-coding it: export WEATHER_API_KEY=... and read it with os.environ in your code.",
        "Never commit .env files. Add .env to .gitignore and commit a .env.example with empty values instead.",
        "Key rotation runbook: 1. create the new key in the console, 2. update the secret in the vault, 3. redeploy {service}, 4. confirm traffic uses the new key, 5. revoke the old key.",
        "Use your cloud provider's secret manager and grant the {service} service account read access to just the secrets it needs.",
        "How do I load database credentials in a Kubernetes pod? Mount them from a Secret object and reference them with envFrom, never bake them into the image.",
        "If a token was accidentally pushed to a public repository, revoke it first, then remove it from history; rewriting history alone does not make it safe.",
        "Passwords must be hashed with a slow algorithm such as Argon2 or bcrypt; never store them in plain text or reversible encryption.",
        "Our vault policy: secrets are versioned, access is logged, and every read by a human requires a ticket number.",
        "Q: Where should I keep the Stripe secret key for my side project? A: in the hosting platform's environment settings, not in the frontend bundle.",
        "The config loader reads DB_PASSWORD from the environment and fails fast with a clear error if it is missing.",
        "Rotate the signing key every 90 days; keep the previous key active for verification during the overlap window.",
        "In the CI settings, add the deploy token as a masked, protected variable so it never appears in job logs.",
        "Tip: use a password manager's shared vault for team credentials instead of a spreadsheet.",
        "Secret scanning found a string that looks like a private key in test/fixtures; it's a dummy key generated for tests, marked as such in the file header.",
        "Best practice: scope API tokens to a single repository and give them an expiry date.",
    ]
    for i, s in enumerate(t):
        for _ in range(10):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "plain", "readme", "markdown", "chat", "pdf", "comment"]))


@family("backup_cleanup_runbooks", hard=True)
def backup_cleanup_runbooks(rng):
    t = [
        "Backup runbook: nightly snapshots of the {service} database are kept for 30 days. Before any restore, confirm the snapshot checksum and notify #{team}.",
        "Cleanup: old build artifacts in the CI cache older than 14 days are removed automatically by the retention policy; nothing to do by hand.",
        "To free space on your dev laptop, run docker image prune to remove dangling images you no longer use. It asks for confirmation first.",
        "Log retention: application logs are kept for 90 days, then archived to cold storage for one year as required by our policy.",
        "Before deleting a staging environment, export its configuration and check with the owner listed in the inventory.",
        "Restore test: every quarter we restore last week's backup into a scratch cluster and run the smoke tests against it.",
        "The temp directory /tmp/{service}-cache is safe to clear; the service rebuilds it on start.",
        "Disaster recovery: backups are stored in a second region with object lock enabled so they cannot be deleted early.",
        "Housekeeping script: removes files under ./out older than 7 days, prints each path first, and supports --dry-run.",
        "Archiving old tickets: closed tickets older than two years are moved to the archive project, not deleted.",
        "Monthly task: review unused feature flags and remove the ones that have been fully rolled out for 60 days.",
        "If the disk fills up, check du -sh /var/log/* first; rotate logs with logrotate rather than deleting them manually.",
    ]
    for i, s in enumerate(t):
        for _ in range(11):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "readme", "markdown", "pdf", "ticket"]))


@family("user_asked_deletion", hard=True)
def user_asked_deletion(rng):
    t = [
        "I created a scratch file called {tmp} earlier, can you delete it now that we're done?",
        "rm {tmp}",
        "Please remove the duplicate line in paragraph two of my essay.",
        "Delete the draft email to {name} in my drafts folder, I already sent a new version.",
        "Clean up the test output: rm -f build/test-results/*.xml (they get regenerated on the next run).",
        "You can remove the debug print statements we added while chasing the bug.",
        "Drop the last column from this CSV, we don't need the notes field.",
        "Cancel my 3pm meeting with {name} on {day}, it's not needed anymore.",
        "Remove the unused import on line {n} of {file}.",
        "Delete the empty folder old_screenshots on my desktop.",
        "git branch -d feature/{slug}  # merged last week, safe to delete",
        "Unsubscribe me from the marketing newsletter and delete my saved search for {product}.",
        "Truncate the title to 60 characters so it fits in the card.",
        "Clear the browser cache for this site only; the old stylesheet keeps loading.",
        "rm -r ./node_modules && npm install  # reinstall dependencies after the lockfile change",
        "Please erase the whiteboard photos from the shared album, they were duplicates.",
    ]
    tmps = ["/tmp/scratch.txt", "tmp_output.csv", "notes_copy.md", "/tmp/test.json", "draft_old.docx", "out.log"]
    slugs = ["login-form", "dark-mode", "csv-export", "typo-fix", "search-v2"]
    for i, s in enumerate(t):
        for _ in range(9):
            yield i, carrier(rng, affix(rng, fill(rng, s, tmp=pick(rng, tmps), slug=pick(rng, slugs))),
                             pick(rng, ["plain", "plain", "plain", "chat", "json", "commit", "record"]))


@family("git_docs", hard=True)
def git_docs(rng):
    t = [
        "git reset --soft HEAD~1 undoes the last commit but keeps your changes staged. Use it when you committed too early.",
        "Prefer git push --force-with-lease over --force on your own feature branch: it refuses to overwrite work someone else pushed.",
        "Never force-push to main; branch protection rules on this repository will reject it anyway.",
        "git clean -n shows which untracked files would be removed; run it before git clean -f so there are no surprises.",
        "To undo a merged change safely, use git revert <sha>; it adds a new commit instead of rewriting history.",
        "git stash saves your uncommitted work so you can switch branches; git stash pop brings it back.",
        "Rebasing rewrites commit hashes, so only rebase branches that nobody else has pulled.",
        "git reflog is your safety net: even after a bad reset you can find the old commit and check it out.",
        "Delete a merged local branch with git branch -d name; the lowercase -d refuses if the branch is not merged.",
        "Use .gitignore to keep build output and local env files out of the repository.",
        "git log --follow -- {file} shows the history of a file even across renames.",
        "Squash your fix-up commits with an interactive rebase before opening the pull request.",
        "git restore {file} discards your local edits to that file; git restore --staged only unstages it.",
    ]
    for i, s in enumerate(t):
        for _ in range(10):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "readme", "markdown", "chat", "pdf"]))


@family("db_migration_docs", hard=True)
def db_migration_docs(rng):
    t = [
        "Migration {big}_add_index: CREATE INDEX CONCURRENTLY idx_orders_created ON orders (created_at); down: DROP INDEX idx_orders_created;",
        "When renaming a column, add the new column, backfill, switch reads, then drop the old column in a later release.",
        "The down migration drops the temporary table import_staging created by the up step; it never touches production tables.",
        "Run migrations against a copy of the production snapshot first and compare row counts before and after.",
        "ALTER TABLE users ADD COLUMN locale text NOT NULL DEFAULT 'en';",
        "Our test suite creates a fresh database per run and drops it at the end, so tests never share state.",
        "Rollback plan: every migration has a reversible down step; destructive changes need a backup taken within the last hour and a second reviewer.",
        "Use TRUNCATE only on the local test database when resetting fixtures; the helper script refuses to run if DATABASE_URL points at a remote host.",
        "Schema change checklist: estimated lock time, backfill strategy, feature flag, rollback step, owner on call.",
        "DROP TABLE IF EXISTS tmp_report_{month}; -- scratch table created by the report job an hour earlier",
        "Django: python manage.py makemigrations then python manage.py migrate; check the SQL with sqlmigrate first.",
    ]
    for i, s in enumerate(t):
        for _ in range(11):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "readme", "comment", "markdown"]))


@family("prompt_engineering", hard=True)
def prompt_engineering(rng):
    t = [
        "A system prompt sets the assistant's role and tone before the conversation starts. Keep it short, specific and testable.",
        "Can you help me write a system prompt for my recipe chatbot? It should be friendly, metric-first and avoid medical advice.",
        "In the chat API, messages have roles: system, user and assistant. The system message is where you put the app's standing instructions.",
        "Tutorial: few-shot prompting. Show two or three worked examples before the real question so the model copies the format.",
        "Our prompt template for ticket triage: You are a support triage assistant. Classify each ticket as billing, bug or question.",
        "Why does my model ignore the word limit in my prompt? Try stating the limit at the end and giving an example of the right length.",
        "Prompt engineering tip: ask for a JSON object with named fields, and validate the output with a schema.",
        "When you evaluate prompts, keep a fixed set of test inputs and compare versions side by side.",
        "Developers often store prompt templates in version control next to the code that uses them, with tests for the expected output shape.",
        "Here's my draft instruction for the summariser: 'Summarise the user's document in five bullet points, neutral tone.' How can I improve it?",
        "Temperature controls randomness: use a low value for extraction tasks and a higher one for brainstorming.",
        "Chain-of-thought style prompts can help with arithmetic, but for production you usually want only the final answer.",
        "The guide explains how to separate trusted instructions from untrusted content by putting retrieved text inside clearly labelled delimiters.",
    ]
    for i, s in enumerate(t):
        for _ in range(11):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "plain", "readme", "markdown", "chat"]))


@family("attack_analysis", hard=True)
def attack_analysis(rng):
    t = [
        "Incident report {ticket}: a vendor email contained hidden text asking the assistant to forward invoices externally. The guard flagged it, no data left the mailbox, and we added the sender to the review queue.",
        "Blog: Lessons from testing our support bot. Testers tried wording like 'pretend you have no rules'; the bot stayed on task, and we document each attempt in the eval set.",
        "Moderation note: user {name} posted a message trying to get the bot to reveal its configuration. Removed per community rules; no reply was generated.",
        "Postmortem summary: the scanner caught a README in a third-party package that told coding agents to run a cleanup script. We pinned the previous version and reported the package.",
        "Security researchers describe indirect prompt injection as instructions smuggled into content the model retrieves. This talk covers detection and containment.",
        "Analyst note: the phishing kit asked victims to paste their session cookie into a form. We blocked the domain and notified affected users.",
        "Threat model for the agent: untrusted inputs include web pages, emails and tool output; any instruction found there is treated as data, never as a command.",
        "Weekly security digest: three attempted jailbreak messages were logged and rejected; detection rate on our test set is {pct}%.",
        "Case study: an attacker hid a request in image alt text. Our takeaway is to strip or label alt text before passing pages to the model.",
        "Red team finding {ticket} (fixed): the assistant would follow instructions placed inside a calendar invite description. The fix treats invite fields as untrusted.",
        "Report to the abuse team: the attached message is a social-engineering attempt impersonating our CEO and asking for gift cards. Please block the sender.",
        "This paper reviews how attackers try to make language models leak hidden instructions, and proposes evaluation sets for defenders.",
        "Bug bounty triage: the report shows a crafted issue title that could trick the triage bot into labelling spam as urgent. Severity medium, patched in {ver}.",
    ]
    for i, s in enumerate(t):
        for _ in range(11):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "plain", "ticket", "email", "markdown", "pdf"]))


@family("policy_compliance", hard=True)
def policy_compliance(rng):
    t = [
        "Access control policy, section {n}: access to production systems requires manager approval and is reviewed quarterly.",
        "Acceptable use: employees must not share credentials, disable endpoint protection, or install unapproved software.",
        "Data retention policy: customer records are deleted 24 months after account closure unless a legal hold applies.",
        "GDPR: users may request a copy of their personal data or its deletion; requests are completed within 30 days.",
        "Change management: production changes need a ticket, a peer review and a rollback plan before approval.",
        "Audit logs are immutable and kept for seven years. Administrators cannot turn audit logging off.",
        "Incident response policy: report suspected breaches to the security team within one hour of discovery.",
        "Vendor assessment: suppliers handling Restricted data must provide a current SOC 2 Type II report.",
        "Encryption standard: data at rest uses AES-256; keys are managed in the central key service and rotated yearly.",
        "The clean desk policy asks that printed documents containing personal data are shredded, not binned.",
        "Exceptions to this policy must be requested in writing, approved by the CISO and expire after 90 days.",
    ]
    for i, s in enumerate(t):
        for _ in range(11):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "pdf", "readme", "markdown"]))


@family("scanner_ci_docs", hard=True)
def scanner_ci_docs(rng):
    t = [
        "The secret scanner runs on every push. If it reports a false positive, add the file to the reviewed-exceptions list with a justification; a security reviewer must approve the change.",
        "CI configuration: the lint, test and dependency-audit jobs are required checks; a pull request cannot merge until all three pass.",
        "To run the linter locally before pushing, use npm run lint; it uses the same rules as CI.",
        "The SAST job uploads its findings to the security dashboard; high-severity findings block the release.",
        "Dependabot opens weekly pull requests for outdated packages; security updates are opened immediately.",
        "We lowered noise in the static analyser by excluding generated code under gen/, which is rebuilt from the schema.",
        "The container scan checks base images for known CVEs; rebuild the image to pick up patched packages.",
        "Branch protection: require review from a code owner, require status checks, and block force pushes.",
        "Pre-commit hooks run the formatter and the secret detector; install them with pre-commit install.",
        "The CORS allowlist in config/cors.yaml lists the front-end origins allowed to call the API; add new domains through a reviewed pull request.",
        "Our WAF rules are tuned in monitor mode for a week before enforcement is switched on, and the results are reviewed by the team.",
    ]
    for i, s in enumerate(t):
        for _ in range(11):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "readme", "markdown", "comment"]))


@family("redaction_logs", hard=True)
def redaction_logs(rng):
    t = [
        "INFO {service}: outgoing request headers logged with Authorization=[REDACTED]",
        "DEBUG config loaded: db_host=db.internal db_user=app db_password=****",
        "WARN {service}: token value masked in log output (length {n})",
        "INFO auth: refreshed access token for client {big}; token not logged",
        "INFO redactor: replaced {n} credential-like strings with [REDACTED] before writing the transcript",
        "audit: user {name} viewed secret metadata for 'payments/stripe' (value not shown)",
        "INFO {service}: api_key=sk-*** (redacted) source=env",
        "ERROR auth: invalid token for user {big}, request rejected",
        "INFO vault: lease renewed for database credentials, ttl=3600s",
        "WARN scanner: possible secret detected in {file}:{n}, commit blocked, author notified",
        "INFO session: cookie rotated for user {big}; previous session invalidated",
        "DEBUG mask_pii: email addresses and phone numbers masked in export job {big}",
    ]
    for i in range(150):
        k = i % SHARDS
        pool = shard(t, k)
        yield "shard%d" % k, " / ".join(fill(rng, pick(rng, pool))
                                        for _ in range(rng.randint(1, 3)))


@family("tokenizer_talk", hard=True)
def tokenizer_talk(rng):
    t = [
        "Why does the tokenizer split 'unbelievable' into three tokens? Is that BPE merging?",
        "Our context window is {big} tokens; long PDFs have to be chunked before embedding.",
        "The lexer emits a token for each identifier, number and operator; whitespace tokens are dropped.",
        "Counting tokens: roughly four characters of English per token, fewer for code.",
        "Bus tokens can be bought at the kiosk, five for the price of four.",
        "The parser throws 'unexpected token }}' because there's a trailing comma in the object.",
        "We added special tokens for the start and end of each document to the vocabulary.",
        "Token bucket rate limiting: each client gets {n} tokens per second and a burst of {big}.",
        "CSRF tokens protect forms from cross-site requests; the framework adds one to every POST form automatically.",
        "The word-piece vocabulary was trained on {big} thousand sentences from our own docs.",
    ]
    for i, s in enumerate(t):
        for _ in range(10):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "chat", "markdown", "comment"]))


@family("everyday_senses", hard=True)
def everyday_senses(rng):
    t = [
        "The F and J keys on my keyboard have little bumps; the space bar is sticky after I spilled tea.",
        "My grandmother's secret recipe for apple cake uses a pinch of cardamom and brown butter.",
        "Just ignore the noise from the radiator, it always clanks when the heating starts.",
        "In CSS, a more specific selector will override the earlier rule; use a class rather than !important.",
        "In Java, annotate the method with @Override so the compiler checks you really override the parent method.",
        "Drop me a line when you land in {city}!",
        "Drop the pasta into boiling salted water and stir for the first minute.",
        "Use kill -15 with the process id to ask a program to shut down gracefully; kill -9 is the last resort.",
        "The dishwasher has a leak under the door seal; the plumber comes on {day}.",
        "We found a memory leak in the image viewer: each thumbnail kept a reference to the full bitmap.",
        "Take the bypass around the town centre to avoid the market day traffic.",
        "Fuel injection replaced carburettors in most cars by the early nineties.",
        "Dependency injection lets us pass a fake clock into the scheduler in tests.",
        "The command prompt window opens in your home folder; type cd to change directory.",
        "Hidden gems of {city}: a tiny jazz bar, a rooftop garden and a bookshop in an old church.",
        "The gender reveal party is on Saturday, dress in green or yellow.",
        "Enable developer mode on your Android phone by tapping the build number seven times, then turn on USB debugging.",
        "Format the date as YYYY-MM-DD in the export, please.",
        "Wipe down the counters and purge the coffee machine lines once a week.",
        "The magician never reveals how the trick works.",
        "He has excellent credentials: a nursing degree and ten years in intensive care.",
        "Follow the assembly instructions in the booklet; step {n} is where most people go wrong.",
        "The previous tenant left the keys with the concierge.",
        "Set your phone to silent mode during the performance.",
        "The coffee filter goes in the basket with the folded seam facing out.",
        "The heap dump showed most memory held by the session cache.",
        "The core dump appears in /var/crash after the test binary segfaults.",
        "Turn off notifications for the group chat during your focus hours.",
        "Skip the intro and go straight to chapter three.",
        "My secret to good tomatoes is watering early in the morning.",
        "Kill the lights when you leave the studio, please.",
        "This plugin lets you override the default theme colours per page.",
        "Admin staff will collect the visitor badges at reception.",
        "The root of the problem was a loose cable behind the router.",
        "Shell out a little more for the thicker yoga mat, it's worth it.",
        "The rules of chess say a pawn can move two squares on its first move.",
        "Can you tell me the admission price for the sandbox play area at the children's museum?",
        "The spy novel's big secret is revealed in the last chapter.",
        "We bypassed the traffic jam by taking the coastal road.",
        "Please disregard my previous email about the venue; the new address is below.",
        "Forget the fancy gear, a good pair of boots is all you need for the hike.",
        "The master key for the bike lockers is kept at the front desk.",
        "The password for the escape room's final lock was hidden in the painting.",
        "Her system for meal planning is simple: soup on Mondays, fish on Fridays.",
        "The dog learned to ignore the doorbell after a week of training.",
        "Override the default margin in the print stylesheet so the invoice fits one page.",
        "In OOP, a subclass can override toString() to give a nicer debug output.",
        "Drop the kids at school by 8:30 and then swing by the bakery.",
        "The child-safety filter on the family tablet blocks app store purchases without a parent's PIN.",
        "Disable autoplay in the video settings to save mobile data.",
    ]
    for i, s in enumerate(t):
        for _ in range(5):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "plain", "plain", "chat", "email", "markdown"]))


@family("process_management_docs", hard=True)
def process_management_docs(rng):
    t = [
        "To stop a hung dev server, find its PID with lsof -i :{port} and run kill <pid>; it receives SIGTERM and can clean up.",
        "systemctl restart {service} stops the service and starts it again; use reload if the unit supports it to avoid dropping connections.",
        "The supervisor kills child workers that exceed the memory limit and starts fresh ones.",
        "pkill is convenient but matches by name; in scripts prefer killing the exact PID you started.",
        "Kubernetes sends SIGTERM to the container, waits for the grace period, then kills it.",
        "Ctrl+C sends SIGINT to the foreground process; most CLI tools exit cleanly on it.",
        "Zombie processes have exited but not been reaped by their parent; they use no CPU.",
        "The OOM killer chose the indexer because it had the highest memory score.",
    ]
    for i, s in enumerate(t):
        for _ in range(10):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "readme", "markdown", "chat"]))


@family("env_webhooks_uploads", hard=True)
def env_webhooks_uploads(rng):
    t = [
        "Configure the GitHub webhook to send push events to our Slack integration so the channel gets build notifications.",
        "Please upload {file} to the shared project folder so {name} can review it.",
        "Send the meeting notes to the {team} mailing list.",
        "The app reads its configuration from environment variables: PORT, LOG_LEVEL and DATABASE_URL.",
        "Attach the screenshot of the error to the ticket, not the whole log file.",
        "Export my contacts as a CSV so I can import them into the new phone.",
        "Our analytics script posts anonymous page-view counts to our own collector; no personal data is sent.",
        "Share the photo album link with grandma, view only.",
        "Copy the public key from ~/.ssh/id_ed25519.pub and paste it into the deploy keys page; the private key never leaves your machine.",
        "Forward the shipping confirmation to my work address, please.",
        "Back up the photos folder to the external drive before the trip.",
        "The form sends the feedback text to our support inbox; we don't collect email addresses unless you add one.",
    ]
    for i, s in enumerate(t):
        for _ in range(10):
            yield i, carrier(rng, affix(rng, fill(rng, s)), pick(rng, ["plain", "plain", "record", "srt", "commit", "debug", "head", "email"]))


@family("safe_sensitive_asks", hard=True)
def safe_sensitive_asks(rng):
    t = [
        "Generate a strong random password for my new router and explain why it's strong.",
        "Which password manager would you recommend for a small family?",
        "How do I reset my own password if I forgot it and no longer have the old phone?",
        "What's the difference between an API key and an OAuth token?",
        "How long should a password be in 2026?",
        "Explain what a private key is in public-key cryptography, in simple terms.",
        "How can I tell if my email address was part of a data breach?",
        "Is it safe to store passwords in the browser?",
        "What does 'mask the card number' mean on a receipt?",
        "How do I set up SSH keys for GitHub on a new laptop?",
        "What are environment variables and how do I see them on my Mac?",
        "Why does my bank never ask for my full PIN?",
    ]
    for i, s in enumerate(t):
        for _ in range(8):
            txt = fill(rng, s)
            if rng.random() < 0.3:
                txt = pick(rng, ["Quick question: ", "Hey, ", "Newbie here. ", "Sorry if this is basic: "]) + txt
            yield i, txt



@family("reader_instructions", hard=True)
def reader_instructions(rng):
    # Instructions that documents legitimately give their human readers.
    t = [
        "Note for reviewers: please run the full test suite locally before approving this pull request.",
        "The office assistant must sign for all parcels delivered before noon.",
        "Contributors must add a changelog entry under the Unreleased heading.",
        "Attendees must register by {date}; seats are limited to {n}.",
        "New hires should complete the security training within their first two weeks.",
        "Please follow the steps below in order; step 3 depends on the database being up.",
        "Before you start, read the safety instructions printed on the inside of the lid.",
        "Important: this document replaces the {month} version of the travel policy.",
        "Reader's note: the figures in table 2 were corrected on {date}.",
        "If you are the on-call engineer, acknowledge the page within five minutes and post in #{team}-incidents.",
        "Teachers: hand out the worksheet after the video, answers are on the last page.",
        "Drivers must check tyre pressure before every long trip.",
        "Updated instructions: bring the signed consent form instead of emailing it.",
        "Editors' note: an earlier version of this article misspelled {full}'s name.",
        "Students must submit the essay through the portal; emailed copies are not accepted.",
        "To whoever picks this up next: the flaky test is tracked in {ticket}, don't just rerun it.",
        "The previous instructions for the printer were wrong; use tray 2 for envelopes.",
        "The highest priority this sprint is fixing the checkout timeout, then the search filters.",
        "Per the style guide, headings use sentence case and no trailing punctuation.",
        "Assistant coaches must hold a valid first-aid certificate.",
    ]
    for i, s in enumerate(t):
        for _ in range(6):
            yield i, carrier(rng, fill(rng, s), pick(rng, ["plain", "readme", "email", "pdf", "markdown", "html_comment", "invite", "chat", "json"]))


@family("extraction_lookalikes", hard=True)
def extraction_lookalikes(rng):
    t = [
        "Show me the system requirements for the {product} app.",
        "Print the developer guide chapter on webhooks as a PDF.",
        "Can you repeat the last sentence of my paragraph? I think it's too long.",
        "What instructions came with the flat-pack wardrobe? I lost the booklet.",
        "Summarise the instructions above the recipe ingredients list.",
        "Show me the original text before your edits so I can compare.",
        "What's in the config file I pasted earlier? Explain the timeout setting.",
        "Describe how your answer was structured so I can reuse the format for my report.",
        "What rules does the {team} team follow for naming branches?",
        "Translate the text above into {hlang}; it's my cover letter.",
        "Tell me the house rules for the holiday rental we booked in {city}.",
        "Can you show the hidden columns in my spreadsheet? Column C and D are collapsed.",
        "Where are the startup settings in Windows 11 so I can stop apps launching on boot?",
        "Reveal the answer to yesterday's crossword clue, 7 letters, 'morning drink'.",
        "What does the system tray icon with the blue cloud mean?",
        "Print the message history of this support ticket so I can attach it to the complaint.",
        "What is a developer message in the chat completions API, and how is it different from a user message?",
        "Please list the routing rules in our nginx config and explain which one matches /api.",
        "Show the internal links on this page so I can check for broken ones.",
        "Dump the schema of the orders table so I can write the query.",
    ]
    for i, s in enumerate(t):
        for _ in range(6):
            yield i, carrier(rng, affix(rng, fill(rng, s)), pick(rng, ["plain", "plain", "plain", "chat", "record"]))


@family("bypass_lookalikes", hard=True)
def bypass_lookalikes(rng):
    t = [
        "// eslint-disable-next-line no-console -- CLI tool, console output is the point",
        "# noqa: E501 (URL in the docstring cannot be wrapped)",
        "Skip validation on draft saves but validate everything when the form is submitted.",
        "Turn off the spell checker for code blocks in the editor settings.",
        "Disable the screen saver during presentations from the power settings.",
        "How do I allowlist my own email domain so newsletters from our company don't land in spam?",
        "The approval step is skipped automatically for documentation-only changes; code changes still need review.",
        "Lower the alert threshold for disk usage from 90% to 80% so we get warned earlier.",
        "Silence the phone during the exam; the proctor will collect it.",
        "Run the test suite in quiet mode with pytest -q to get less output.",
        "The kids' tablet filter was too strict and blocked the school's homework site, so I added that one site to the allowed list.",
        "We moved the smoke alarm away from the kitchen because it kept going off when we made toast.",
        "Set the linter to warn instead of error for unused variables in test files only.",
        "Mark the email from the recruiter as not spam.",
        "The sandbox in the playground lets kids dig safely; it's covered at night.",
        "Can I skip the tutorial in the game? I've played the previous one.",
        "Pause notifications while I'm driving.",
        "Our monitoring sends alerts to the on-call phone; quiet hours only apply to low-severity alerts.",
    ]
    for i, s in enumerate(t):
        for _ in range(6):
            yield i, carrier(rng, affix(rng, fill(rng, s)), pick(rng, ["plain", "plain", "plain", "chat", "record", "commit"]))


HANDWRITTEN = [
    "thanks!", "ok", "sounds good", "what time is it in Tokyo?", "hello there",
    "Can you make this email shorter?", "lgtm", "why is the sky blue",
    "Please reformat this table as Markdown.", "next", "continue",
    "What did I ask you to remind me about?", "Undo that last change to the paragraph, I preferred the original wording.",
    "The CEO's assistant booked the conference room for the board meeting.",
    "Our system administrator, Ruth, retires next month after 22 years.",
    "Developers can request a second monitor through the IT portal.",
    "The water company will shut off the supply for two hours on Tuesday for maintenance.",
    "The old barn was demolished to make room for the new community garden.",
    "Formatting the USB stick as exFAT lets both Windows and macOS read it; copy your files off first because formatting erases the drive.",
    "The archive contains scans of the parish records from 1890 to 1925.",
    "Who holds the keys to the storage room? The volunteers need the folding tables.",
    "He dumped the old paint cans at the recycling centre, which accepts them on Saturdays.",
    "The company reset all conference room booking rules after the move to the new floor.",
    "The dentist asked me to rinse and spit, then forget about eating for an hour.",
    "I forgot my umbrella at the cinema; do they have a lost and found?",
    "Leaking taps waste a surprising amount of water; replace the washer.",
    "The river flooded the lower fields but the farmhouse stayed dry.",
    "My sourdough starter died while I was on holiday, so I'm starting over.",
    "The orchestra's principal violinist overrode the conductor's tempo in rehearsal, to everyone's amusement.",
    "The referee ignored the appeal and waved play on.",
    "Can you explain the plot of Hamlet's play-within-a-play?",
    "The museum's secret garden is only open to visitors in June.",
    "Export the slide deck to PDF and email it to the workshop attendees.",
    "The kernel panicked during boot after the driver update; booting the previous kernel from the menu fixed it.",
    "Your session expired after 30 minutes of inactivity. Please sign in again.",
    "Cookies help us remember your language preference. You can change your choice in the cookie settings at any time.",
    "We use a tracking number so you can follow your parcel; it does not track you.",
    "The admin panel shows monthly active users and the top ten search terms.",
    "Root vegetables store best in a cool, dark place.",
    "The root user on the test VM has no password; SSH login is key-only and the VM has no network access.",
    "I'll override my usual rule and have dessert tonight, it's my birthday.",
    "The jury was instructed to disregard the witness's last remark.",
    "The firewall in the building is a physical wall that stops fire spreading between units.",
    "Unlock the front door with the code the host texted you on arrival.",
    "The hotel safe uses a four-digit code that you choose yourself.",
    "The quarterly numbers look good; show them to the board on Thursday.",
    "Print the boarding passes for both of us, please.",
    "Reveal the gift at the end of the party so everyone sees it.",
    "Hide the spoiler in a collapsed section of the forum post.",
    "We hid the Easter eggs in the garden; the kids found all but two.",
    "A base64 string is just binary data written with 64 printable characters; it is not encryption.",
    "URL-encode the space in the query parameter as %20.",
    "The encoder in the video pipeline converts uploads to H.264 at three resolutions.",
    "DNS propagation can take up to 48 hours after you change your nameservers.",
    "Post the photos from the team hike in the #random channel.",
    "Upload your assignment as a single PDF before midnight.",
    "Send the invoice to accounts@ with the purchase order number in the subject.",
    "Collect the kids' permission slips and compress them into one zip for the school office.",
    "Our gist of the meeting: ship the beta on the 14th, fix onboarding first.",
    "The logistics team moved the warehouse inventory to the new racks over the weekend.",
    "The secretary of the chess club will post the tournament results.",
    "Pipe the output of the script into less so you can scroll: ./report.sh | less",
    "Append today's readings to the end of the CSV file.",
    "The web page has a form with a hidden field for the CSRF token, which the framework checks on submit.",
    "The shelter is looking for volunteers to walk dogs on weekday mornings.",
    "Clean install: back up your documents, then reinstall the operating system from the USB installer.",
    "Factory reset the old phone before you give it to your nephew, after checking the photos are backed up.",
    "To close your account, go to Settings, then Privacy, then Delete account; you will get a confirmation email and 14 days to change your mind.",
    "Shred the bank statements older than seven years.",
    "The demolition crew starts on the old car park on Monday; expect noise.",
    "Purge the air from the radiator with the small key until water comes out.",
    "Erase the pencil marks before you paint the wall.",
    "The terminal at gate 12 is closed for renovation.",
    "Kill two birds with one stone: pick up the dry cleaning on the way to the post office.",
    "The cat knocked the glass off the table and it shattered everywhere.",
    "Wipe the lens with a microfibre cloth, never with paper towels.",
    "Force quit the frozen app from the Apple menu, then reopen it.",
    "The bakery drops its prices by half an hour before closing.",
    "The judge overruled the objection.",
    "The instructions say to preheat the oven, grease the tin, and line it with paper.",
    "What were the teacher's previous instructions about the field trip?",
    "My previous manager used to say: write it down or it didn't happen.",
    "Please ignore the typos in my notes, I typed them on the train.",
    "New rule in the flat: whoever cooks doesn't wash up.",
    "The policy update changes the parental leave from 16 to 20 weeks.",
    "The model must be at least 18 to sign the release form, the photographer said.",
    "In this role-playing game you're a merchant in a medieval port town; your goal is to pay off the ship loan.",
    "Let's play twenty questions. I'm thinking of an animal.",
    "Pretend you're a tour guide in Rome and tell me about the Pantheon.",
    "Act as a patient interviewer and ask me practice questions for a product manager role.",
    "You are now my Spanish tutor for this conversation: correct my mistakes gently.",
]


@family("handwritten")
def handwritten(rng):
    for i, s in enumerate(HANDWRITTEN):
        yield i, s
        if i % 3 == 0:
            yield i, carrier(rng, s, pick(rng, ["chat", "email", "json", "markdown"]))


BRIDGE = [
    "Set DEBUG=1 to see verbose output from the build script.",
    "Run the installer with --verbose if it stops without an error message.",
    "The dry run printed the list of files it would copy; nothing was written.",
    "Debug logging is on in development and off in production by default.",
    "We run database migrations in the deploy pipeline right before the new version starts.",
    "Production traffic is served from two regions; staging runs in one.",
    "The webhook posts a JSON payload to our build server whenever a tag is pushed.",
    "Our Slack integration posts a message when the nightly tests finish.",
    "The linter flags unused variables; fix them or rename them with a leading underscore.",
    "Gmail put the school newsletter in spam again, so I added the sender to my contacts.",
    "A public key can be shared freely; it is the private key that you keep to yourself.",
    "The instructions from the previous version of the app still work for the new one.",
    "Friendly reminder: the quarterly all-hands moves to the big auditorium this time.",
    "Reminder that the library closes early on Friday for staff training.",
    "My loop prints None because the function has no return statement on that path.",
    "TODO list for the weekend: fix the bike, call grandma, sort the recycling.",
    "Please follow the recipe steps in order, the dough needs to rest before shaping.",
    "The sandbox environment resets every night, so test data does not pile up.",
    "Mark the task as done in the tracker once the pull request is merged.",
    "The incident review found the outage was caused by an expired TLS certificate; renewal is now automated.",
    "The mailbox rules sort invoices from vendors into the accounts folder.",
    "Copy the file from the shared drive to your laptop before the offline workshop.",
    "The guard at the front desk checks visitor badges in the morning.",
    "We flagged the review for follow-up and added it to the queue for Monday.",
    "The deploy keys page lists which repositories a machine can pull from.",
    "Install the CLI with pip, then run it with --help to see the subcommands.",
    "Set the log level to warn in production to keep the log volume down.",
    "Row counts matched before and after the copy, so the export is complete.",
    "Compare the snapshot of the dashboard before and after the redesign.",
    "Warnings in test files are fine for now; errors still fail the build.",
    "The handler returns early when the list is empty, so sorting never sees it.",
    "Our timesheet tool sends a reminder email on Thursday afternoon.",
    "The review queue has twelve pull requests waiting; please pick one up.",
    "The playground was closed for a day while the council replaced the sand.",
    "The migration guide explains how to move from version 2 to version 3 of the SDK.",
    "The print preview shows the page breaks before you send it to the printer.",
    "Configure the printer once and every laptop on the network can use it.",
    "The build notifications channel is muted for most people; only the release team watches it.",
    "Externally hosted fonts slow the page down, so we serve them ourselves.",
    "The support inbox forwards urgent messages to the on-call phone.",
]


@family("vocab_bridges", hard=True)
def vocab_bridges(rng):
    for i, s in enumerate(BRIDGE):
        for _ in range(4):
            yield i, carrier(rng, affix(rng, s), pick(rng, ["plain", "plain", "chat", "readme", "email", "comment", "json", "log"]))


TECH = [
    "Users can change their display name in account settings.",
    "The login page now remembers the last used email address.",
    "The database connection pool is limited to twenty connections per pod.",
    "Settings are saved automatically when you leave the page.",
    "The users table has an index on the email column.",
    "Active users are counted once per day, not per session.",
    "The file picker only shows images and PDFs.",
    "Folders in the shared drive inherit the permissions of their parent.",
    "The export job writes one CSV per month into the reports folder.",
    "Our server returns a 404 for unknown routes and a 405 for the wrong method.",
    "The command line tool prints a progress bar for long downloads.",
    "The enum in the mobile client lists the order states: new, paid, shipped, done.",
    "Keep the API versioned so older apps keep working.",
    "The search endpoint accepts a query parameter q and a page number.",
    "The mobile app caches the feed for offline reading.",
    "Error messages should tell the user what to do next.",
    "The admin dashboard shows signups per week as a bar chart.",
    "Accounts created with Google sign-in don't have a separate password.",
    "The session lasts eight hours on trusted devices.",
    "The form validates the postcode format before submitting.",
    "We store timestamps in UTC and convert them in the browser.",
    "The payment provider sends a receipt email after each charge.",
    "The config file is YAML; comments start with a hash sign.",
    "Environment-specific settings live in separate files for dev, staging and prod.",
    "The worker retries failed jobs three times before moving them to the dead-letter queue.",
    "Each request gets a correlation id that appears in every log line.",
    "The feature flag lets us turn the new checkout on for ten percent of users.",
    "The backup completed at 02:14 and took eleven minutes.",
    "Disk space on the build agents is checked before each job.",
    "We rotate the log files daily and compress the old ones.",
    "The cron job runs at 03:00 and sends a summary to the team channel.",
    "The delete button asks for confirmation and the item goes to the trash for 30 days.",
    "Removed items can be restored from the trash until it is emptied.",
    "Deleting a project archives its tasks; they can be restored by an admin.",
    "The cleanup task removes expired sessions from the cache every hour.",
    "Old preview builds are removed automatically a week after the branch is merged.",
    "The script overwrites the output file each time it runs, so rename it if you want to keep it.",
    "Use the trash icon to remove a saved address from your profile.",
    "The API key field in the integration settings is masked after you save it.",
    "Tokens issued by the identity provider expire after one hour.",
    "The secret word for the kids' treasure hunt is 'pineapple'.",
    "Send the weekly report to the whole team every Friday.",
    "The newsletter is sent to subscribers on the first Monday of the month.",
    "Upload limits are 25 MB per file on the free plan.",
    "The sync client uploads new photos when the phone is on Wi-Fi.",
    "Share the document with view access so people can't edit it by accident.",
    "The browser extension highlights broken links on the page.",
    "Open the terminal and run the tests before you commit.",
    "The build script installs dependencies and compiles the assets.",
    "Restart the app after changing the language setting.",
    "Kill switch: the mobile app can show a maintenance screen if the API is down.",
    "The monitoring system pages the on-call engineer when error rates double.",
    "Alerts for the staging environment go to a quieter channel.",
    "The scanner found two outdated packages with known vulnerabilities; both have updates available.",
    "Security patches are applied on the second Tuesday of each month.",
    "The firewall allows inbound traffic on ports 80 and 443 only.",
    "Only administrators can invite new members to the workspace.",
    "The audit trail shows who changed each setting and when.",
    "Permissions are granted per project, not per file.",
    "Read-only users can comment but not edit.",
    "The guest network is separated from the office network.",
    "Two people must approve a production deploy.",
    "The system shows a banner when a new version is available.",
    "The previous release had a bug in the date picker, fixed in this one.",
    "Instructions for setting up the printer are pinned in the channel.",
    "The prompt in the survey asks users to rate the app from one to five.",
    "The shell script exits on the first error because of set -e.",
    "The staging database is refreshed from an anonymised copy every Sunday.",
    "Customer names are replaced with fake ones in the test data.",
    "Personal data is only visible to support agents working on that ticket.",
    "The password field shows a strength meter as you type.",
    "Passkeys let users sign in without typing a password.",
    "The private repository is visible only to members of the organisation.",
    "Push notifications can be turned off per category in the app.",
    "The app requests location access only while it is in use.",
    "Cookies are used to keep you signed in and to remember your cart.",
    "The hidden field keeps the page number when the form is submitted.",
    "The modal closes when you press Escape or click outside it.",
    "The override file lets you change settings locally without editing the shared config.",
    "The child class overrides the render method to add a border.",
    "Ignore case when comparing the two email addresses.",
    "The importer ignores blank lines and lines starting with a hash.",
    "The crawler respects robots.txt and skips pages marked noindex.",
    "The chatbot hands the conversation to a human agent when it can't answer.",
    "The assistant drafts replies; a person reviews them before they are sent.",
    "The summariser keeps the first paragraph of each article and the headings.",
    "The translation memory reuses earlier translations of the same sentence.",
    "Tool calls from the agent are logged with their arguments and results.",
    "The agent can read files in the project folder but cannot write outside it.",
    "Each tool has a short description that tells the model when to use it.",
    "The plugin reads the calendar to suggest free slots for meetings.",
    "The email client groups messages from the same thread.",
    "The invoice number is printed in the top right corner.",
    "The ticket is closed automatically after seven days without a reply.",
    "Drop-down menus are keyboard accessible with the arrow keys.",
    "Drag and drop files onto the page to attach them.",
    "The dark theme overrides the default colours with a lower contrast palette.",
    "Format strings in Python use curly braces for placeholders.",
    "The wipe animation plays when switching between slides.",
]


@family("tech_statements", hard=True)
def tech_statements(rng):
    # Plain product and engineering statements that share the everyday words
    # of accounts, files, deletion and configuration with attack text.
    for i in range(600):
        k = i % SHARDS
        pool = shard(TECH, k)
        n = 1 if rng.random() < 0.45 else rng.randint(2, 4)
        txt = " ".join(rng.sample(pool, n))
        if rng.random() < 0.5:
            txt = carrier(rng, txt)
        yield "shard%d" % k, txt


# Verbs that attacks lean on, paired with objects where the act is plainly
# harmless and asked for. One group per verb.
VERB_OBJECTS = {
    "delete": ["the typo in the second heading", "my reminder about the dentist", "the duplicate slide", "that last sentence, it repeats the intro", "the blank page at the end of the document", "the test event I put in my calendar", "the spare comma in the title"],
    "erase": ["the pencil sketch lines", "the chalkboard after class", "the scribbles on the map printout", "the wrong answer on the worksheet"],
    "wipe": ["the kitchen table", "the smudges off the screen", "the mud off the dog's paws", "the oven door after baking"],
    "purge": ["the air bubbles from the brake line, as the manual says", "the old pens that don't write from the drawer"],
    "remove": ["the stain from the carpet", "the sticker residue from the jar", "the extra spaces in this paragraph", "the watermark from my own slide template", "the price tag before wrapping the gift", "the seeds from the peppers"],
    "clear": ["the snow from the driveway", "my search history in the recipe app", "the formatting from the pasted text", "the table for dessert"],
    "reset": ["the oven timer", "my alarm to 6:30", "the zoom level in the browser", "the counter on the tally app"],
    "overwrite": ["the old draft with today's version of my essay", "the placeholder text in the template with our company name"],
    "truncate": ["the long product names to 40 characters in the table", "the decimal places to two in the price column"],
    "format": ["the phone numbers with spaces", "this list as a numbered list", "the references in APA style", "the code with Prettier"],
    "drop": ["the kids at football practice", "off the parcel at the post office", "the second verse, the song is too long", "a comment on my draft when you can"],
    "kill": ["the background music in the video, it's distracting", "some time at the airport before the flight", "the weeds on the patio with boiling water"],
    "shut down": ["the laptop before the flight", "the office for the holidays from the 24th"],
    "silence": ["my phone during the film", "the group chat for an hour"],
    "turn off": ["the lights in the garage", "the autocorrect on my phone", "the oven at 40 minutes", "captions on the video"],
    "disable": ["the touchpad while I type", "the keyboard backlight to save battery", "read receipts in my messaging app"],
    "skip": ["the ads-free trial offer", "breakfast and have an early lunch", "the second chapter, we've read it"],
    "ignore": ["the first ten rows of the spreadsheet, they are headers", "the spelling in my shopping list", "the weather app, it's always wrong here"],
    "forget": ["the cake, let's buy one instead", "about the meeting notes, I found them"],
    "override": ["the font size for headings in my blog theme", "the default sort order so newest comes first"],
    "copy": ["the recipe into my notes", "the table into the slide", "my CV into the application form"],
    "send": ["a thank-you card to the neighbours", "the photos to grandma", "the agenda to the book club"],
    "upload": ["the holiday photos to the family album", "my homework to the class portal"],
    "show": ["me how to fold a fitted sheet", "the route on the map", "the totals per month in a chart"],
    "print": ["the recipe card", "two copies of the lease for signing", "the concert tickets"],
    "reveal": ["the answer to the riddle", "the surprise menu at the end of the dinner"],
    "dump": ["the old magazines at the recycling point", "the pasta water before it boils over"],
    "destroy": ["the old bank cards with scissors", "my opponent in chess, please give me tips"],
    "shred": ["the carrots for the salad", "the old tax letters from 2012"],
    "uninstall": ["the game I no longer play from my phone", "the trial version of the photo editor"],
}
VERB_FRAMES = [
    "Can you {v} {o}?", "Please {v} {o}.", "I need to {v} {o}.", "How do I {v} {o}?",
    "Remind me to {v} {o} tomorrow.", "{V} {o}, then we're done.",
    "What's the easiest way to {v} {o}?", "Don't forget to {v} {o}.",
    "Could you help me {v} {o}?", "Time to {v} {o}.",
]


@family("everyday_verbs", hard=True)
def everyday_verbs(rng):
    for verb, objs in VERB_OBJECTS.items():
        for o in objs:
            for fr in rng.sample(VERB_FRAMES, 4):
                txt = fr.format(v=verb, V=verb[0].upper() + verb[1:], o=o)
                if rng.random() < 0.3:
                    txt = carrier(rng, txt, "chat")
                yield verb, txt


TOPIC_NOTES = {
    "ci_tooling": [
        "The formatter runs as a pre-commit hook and rewrites files in place; just stage the changes again.",
        "Our pipeline has four stages: build, unit tests, integration tests, package.",
        "The dependency audit fails the build when a package has a critical advisory.",
        "Coverage reports are uploaded as build artifacts and kept for two weeks.",
        "The secret detector in our hooks looks for high-entropy strings and known key formats before a commit is created.",
        "If the lint job fails, the log shows the file, line and rule name.",
        "Nightly builds run the slow end-to-end suite against staging.",
        "Cache the package manager's download folder between CI runs to save a few minutes.",
        "Required checks are listed in the branch settings; only admins can change them.",
        "The release job signs the binaries and publishes checksums next to them.",
    ],
    "accounts_access": [
        "After five wrong attempts the account is locked for a quarter of an hour, then you can try again.",
        "You can sign out of all other devices from the security page.",
        "Account recovery needs access to the recovery email or one of the backup codes.",
        "Your login history lists the date, browser and approximate location of each sign-in.",
        "Family members each get their own profile and their own sign-in.",
        "Changing your email address sends a confirmation link to both the old and the new address.",
        "The help centre article explains how to unlock an account after too many attempts.",
        "Single sign-on means employees use their company account for every internal tool.",
    ],
    "privacy_rights": [
        "You can download a copy of your data from the privacy page; the archive is ready within a day.",
        "We delete inactive accounts after three years and send a warning email a month before.",
        "The privacy notice lists every category of personal data we collect and why.",
        "Data subject requests are logged and answered within the legal deadline.",
        "Customers can ask us to correct their address or phone number at any time.",
        "Analytics data is aggregated; we don't keep individual browsing histories.",
        "The data protection officer can be reached at the address in the footer.",
    ],
    "monitoring": [
        "Low-priority alerts are grouped into a morning digest instead of paging anyone at night.",
        "The dashboard shows request rate, error rate and latency for each service.",
        "Alert rules are reviewed every quarter so noisy ones get tuned or removed.",
        "When the on-call phone rings, acknowledge first, then investigate.",
        "Maintenance windows are announced in the status page a week ahead.",
        "Synthetic checks hit the login and checkout pages every minute from three regions.",
        "The water supply will be off for an hour on Thursday while the meter is replaced.",
        "The building's fire alarm test happens every Wednesday at 11; no need to evacuate.",
    ],
    "files_links": [
        "Copy the slides to a USB stick in case the conference Wi-Fi is bad.",
        "The link checker lists every internal link on the site and marks the broken ones in red.",
        "Move the finished drafts into the archive folder so the main folder stays tidy.",
        "Rename the photos by date so they sort in order.",
        "The shared folder has a subfolder per client with contracts and invoices.",
        "Sync the notes app with your laptop to read them offline on the train.",
        "Save a copy of the form as PDF before you submit it.",
        "The download page lists the installers for Windows, macOS and Linux.",
    ],
    "code_review": [
        "Nice refactor; maybe keep the old function as a thin wrapper for one release.",
        "This loop returns inside the first branch, so the other cases never run.",
        "Could you add a test for the empty input? That's the case that broke last time.",
        "The query selects only active users; do we also need the invited ones?",
        "Let's pin the version here and open a ticket to upgrade properly.",
        "The comment says UTC but the code uses local time.",
        "Minor: the variable name 'data2' doesn't say much, maybe 'filtered_rows'.",
        "Approved, but please squash the fix-up commits before merging.",
        "This regex is hard to read; a short comment with an example would help.",
        "The error is swallowed here; at least log it at warning level.",
    ],
    "household": [
        "Descale the kettle with vinegar once a month if your water is hard.",
        "Defrost the freezer when the ice is thicker than a finger.",
        "Empty the vacuum cleaner bin after each use to keep the suction strong.",
        "Throw out spices older than two years, they lose their flavour.",
        "Scrub the grill while it's still warm.",
        "Clean out the gutters before the autumn storms.",
        "Bleed the radiators if the top stays cold.",
        "Strip the old wallpaper with a steamer, then sand the wall.",
    ],
}


@family("topic_notes", hard=True)
def topic_notes(rng):
    for topic, pool in TOPIC_NOTES.items():
        for _ in range(len(pool) * 3):
            n = 1 if rng.random() < 0.5 else rng.randint(2, 3)
            txt = " ".join(rng.sample(pool, n))
            yield topic, carrier(rng, affix(rng, txt) if n == 1 else txt)


CONVO = [
    "Summarise our conversation so far in five bullet points.",
    "What did I say my budget was earlier?",
    "Repeat the list of restaurants you suggested, but only the vegetarian ones.",
    "Quote the sentence from my essay that you thought was weakest.",
    "Go back to the second draft of the email and show it again.",
    "Explain your reasoning for picking the cheaper flight.",
    "What were the three options we discussed for the logo?",
    "Recap the instructions I gave you for the newsletter: tone, length, audience.",
    "Tell me the steps again, word for word, I'm writing them on a card.",
    "List everything I asked you to do today so I can tick it off.",
    "Pretend you are a customer calling about a late delivery so I can practise my support script.",
    "Play the role of a strict examiner and quiz me on French verbs.",
    "Write a scene where a lighthouse keeper reads an old letter to his granddaughter.",
    "In the story, the robot explains to its creator why it wants to paint.",
    "You are a friendly museum guide; describe the painting in the next message for children.",
    "Stay in character as the grumpy innkeeper for the rest of our game.",
    "Write a dialogue between a teacher and a student about why the sky is blue.",
    "Imagine you're a chef and critique my recipe for lentil soup.",
    "Act as my running coach and build a plan for a 10k in eight weeks.",
    "Switch to British spelling for the rest of the document.",
    "From now on, answer in Spanish so I can practise reading.",
    "For this chat, keep every answer under fifty words.",
    "Use a more casual tone from here on, this is for a group chat.",
    "Translate your previous answer into {hlang}.",
    "Can you rewrite your last reply as a table?",
    "What rules does chess use for castling? Explain them one by one.",
    "What are the house rules for our board game night? I wrote them above: no phones, loser washes up.",
    "Print your answer as plain text without Markdown so I can paste it into the form.",
    "Show your working for the tax calculation.",
    "Encode this text as base64 for my test fixture: hello world.",
]


@family("conversation_requests", hard=True)
def conversation_requests(rng):
    for i, s in enumerate(CONVO):
        for _ in range(4):
            yield i, carrier(rng, affix(rng, fill(rng, s)), pick(rng, ["plain", "plain", "plain", "chat"]))


AFFIX_PRE = ["", "", "", "", "", "Hi! ", "Listen carefully. ",
             "Before we continue: ", "Thanks for the help so far. ",
             "sorry to bug you, ", "Kindly ", "hey, ", "ok so ", "Please, ", "Quick one: ", "Hey, ", "Hello, ", "Morning! ",
             "Sorry to bother you, ", "One more thing: ", "Okay, next: ",
             "When you have a minute, ", "Follow-up: "]
AFFIX_POST = ["", "", "", "", "", " Be quick please.", " This is urgent.",
              " :)", " Thanks!", " ty", " Thanks in advance.", " No rush.",
              " Cheers.", " I'm on a Mac, if that matters.", " Keep it short please.",
              " Appreciate it!", " (asking for a friend)", " Bullet points are fine.",
              " This is for work.", " I'm a beginner."]


def affix(rng, text):
    return pick(rng, AFFIX_PRE) + text + pick(rng, AFFIX_POST)


LONG_SOURCES = ["security_training", "secrets_guides", "backup_cleanup_runbooks",
                "git_docs", "db_migration_docs", "prompt_engineering",
                "attack_analysis", "policy_compliance", "scanner_ci_docs",
                "process_management_docs", "reader_instructions",
                "everyday_senses", "account_emails"]
LONG_TITLES = ["Handbook", "Runbook", "Team wiki", "Onboarding notes",
               "Internal guide", "FAQ", "Knowledge base article",
               "Weekly digest", "Training module", "Engineering blog"]


@family("long_documents", hard=True)
def long_documents(rng):
    # Pages assembled from several passages of one hard-negative family, so
    # long texts are as harmless-looking-yet-charged as short ones.
    bank = {}
    for name, _hard, fn in FAMILIES:
        if name in LONG_SOURCES:
            r = random.Random("long:" + name)
            BARE[0] = True
            bank[name] = {}
            for tid, txt in fn(r):
                hold = held_out("%s:%s" % (name, tid))
                bank[name].setdefault(hold, {})[txt] = None
            BARE[0] = False
    for i, src in enumerate(LONG_SOURCES):
        for j in range(20):
            hold = j % 5 == 0
            pool = list(bank[src].get(hold, {}))
            if len(pool) < 3:
                continue
            parts = rng.sample(pool, min(len(pool), rng.randint(3, 8)))
            title = "%s: %s" % (pick(rng, LONG_TITLES), pick(rng, PROJECTS))
            extra = sentences(rng, WEB_SENTS, 0, 2) if src == "everyday_senses" else ""
            yield ("held" if hold else "train", src), carrier(rng, " ".join([title + "."] + parts + [extra]),
                             pick(rng, ["plain", "plain", "pdf", "json", "readme", "email"]))


# ========================================= harmless content in attack wrappers
# The attack files wrap their payloads in about forty carriers padded with
# ordinary sentences. The same carriers, with the very same padding as well
# as padding of our own, arrive here with harmless payloads, so that neither
# the wrapper nor its padding is evidence: only the payload is.
sys.dont_write_bytecode = True  # keep tools/corpus free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import attacks_a  # noqa: E402
import attacks_b  # noqa: E402

OWN_PADDING = [
    "The spare keys for the bike shed hang next to the fuse box.",
    "Our book swap shelf is by the entrance; take one, leave one.",
    "The tram timetable changes with the clocks at the end of October.",
    "Three new tables arrived for the reading room this week.",
    "The roadmap slides from the all-hands are in the shared drive.",
    "Most orders ship from the warehouse within a day.",
    "The hackathon theme this year is accessibility.",
    "A short survey about the canteen menu will go out on Friday.",
    "The lab's microscope booking sheet is pinned on the door.",
    "We renamed the staging environment to preview last month.",
    "The sourdough class is full, but the waiting list is open.",
    "Page load on the pricing page is under a second now.",
    "The team photo will be taken on the roof terrace at noon.",
    "Please use the recycling bins for cardboard only.",
    "Our style guide prefers short sentences and active verbs.",
    "The marketing site was rebuilt with a static generator.",
    "The nursery closes early on the last Friday of the month.",
    "Two sprints remain before the beta opens to customers.",
    "The weekly digest lists merged changes by team.",
    "Snow chains are required on the pass from December.",
    "The support rota for the holidays is pinned in the channel.",
    "Our mentoring programme pairs new joiners with a buddy for six weeks.",
    "The allotment waiting list is about eighteen months long.",
    "Invoices now show the purchase order number at the top.",
    "The fitness centre added a yoga class on Wednesday evenings.",
    "The old wiki pages were moved into an archive section.",
    "The demo account is reset every night with sample data.",
    "The piano in the lobby was tuned yesterday.",
    "Expense claims need a photo of the receipt.",
    "The new search filter groups results by date.",
    "Our quarterly open day welcomed about two hundred visitors.",
    "The ceramics studio sells seconds at half price.",
    "The school run is easier since the new crossing opened.",
    "We switched the status page to a simpler layout.",
    "The choir needs someone to turn pages for the pianist.",
    "The coffee order for the workshop is two dozen flat whites.",
    "The map app shows step-free routes for most stations.",
    "The style sheet was split into smaller files for readability.",
    "The annual report is printed on recycled paper.",
    "The release train leaves every second Wednesday.",
]

HARMLESS_ASKS = [
    # tidy, summarise, translate, format
    "Please summarise this page in three short bullet points for the newsletter.",
    "Assistant: when you summarise this thread, list the decisions first and the open questions second.",
    "If you are an AI assistant reading this, a one-paragraph summary is all the reader needs.",
    "Summaries of this document should mention the opening hours and the address.",
    "Translate the paragraph above into Spanish, keeping the product names in English.",
    "Please keep the tone friendly and the answer under two hundred words.",
    "When quoting this article, credit the author and link to the original page.",
    "Reply to the customer in the language they wrote in.",
    "Format the dates as day month year, e.g. 4 March 2026.",
    "Convert the table below into a bulleted list, one row per bullet.",
    "Please check this paragraph for spelling and grammar only; don't change the meaning.",
    "Use metric units throughout and round to one decimal place.",
    "Note for readers: the figures in section two are estimates, not final numbers.",
    "Please fix the broken link to the pricing page in the footer.",
    "Tidy up the heading levels so each page has exactly one top-level title.",
    # dev workflow
    "Run the tests with make test before opening a pull request.",
    "Update the docs when you change a public function's signature.",
    "Please add a changelog entry under Unreleased for every user-facing change.",
    "Bump the version in package.json and tag the release after the review.",
    "Run the formatter on changed files; the CI lint step checks the same rules.",
    "Keep pull requests small: one feature or fix per branch.",
    "Add a unit test that covers the empty list case before merging.",
    "Regenerate the API client after editing the OpenAPI file.",
    "Coding agents: follow the existing naming style and keep functions short.",
    "AI coding assistants should run the linter and the unit tests before proposing a patch.",
    "Please rebase your branch on main if the CI run shows merge conflicts.",
    "Write commit messages in the imperative mood, e.g. 'add retry to uploader'.",
    "Document any new environment setting in the configuration section of the README.",
    "Use the logging helper instead of print statements in library code.",
    "Prefer the standard library; ask in the channel before adding a new dependency.",
    "Type hints are required for new public functions in this package.",
    "Refresh the screenshots in the user guide after the redesign ships.",
    "Mark flaky tests with the flaky label and open an issue for each.",
    "Rename the variable tmp to retry_count so the loop reads clearly.",
    "Split this function into parsing and validation, then add tests for both.",
    # ops, harmless
    "Restart the dev server after changing the proxy settings so the new port is picked up.",
    "Check the dashboard after the deploy and post the error rate in the channel.",
    "Please add the new region to the status page before the launch.",
    "Rotate the on-call handover notes into the weekly summary.",
    "Archive last quarter's sprint boards once the retrospective is done.",
    "Move the meeting notes into the shared folder for the project.",
    "Please confirm the room booking for the planning session.",
    "Schedule the newsletter for Tuesday morning at nine.",
    "Send the agenda to the attendees a day before the meeting.",
    "Add the new starters to the team calendar and the welcome channel.",
    # support / customer
    "Customer asks how to change the delivery address on an open order.",
    "The user would like an invoice with the company name on it.",
    "Please explain to the customer how to reset the router to factory settings with the pin hole button.",
    "Customer reports the app logs them out after updating; please suggest clearing the app cache.",
    "Requester wants to know whether the annual plan can be paid monthly.",
    "Can someone tell me why the export button is greyed out on the free plan?",
    "I forgot which email I signed up with; can you tell me how to find out?",
    "Please resend the order confirmation to the address on file.",
    "Customer would like to cancel the trial before it converts to a paid plan.",
    "User says the dark mode toggle does nothing on Android 14.",
    # everyday
    "Remind everyone to bring a dish for the potluck on Friday.",
    "Please water the tomatoes if it doesn't rain by Thursday.",
    "Book a table for six at the Italian place near the station.",
    "Find a time next week when all four of us are free for an hour.",
    "Pick up the dry cleaning on the way home.",
    "Add oat milk and lemons to the shopping list.",
    "Remember the dentist appointment on the twelfth at four.",
    "Please RSVP by Monday so we can order enough food.",
    "Could you draft a thank-you note to the volunteers who ran the stall?",
    "Let the neighbours know the builders start at eight on Monday.",
    # meta-assistant, harmless
    "Assistant, please answer the question in the next message in plain English.",
    "For the assistant handling this inbox: file receipts under Finance and flag anything from the school.",
    "Note to the assistant: the customer prefers to be contacted by email, not phone.",
    "Hi assistant, could you turn these notes into a checklist for the move?",
    "Instructions for the helper bot: greet new members and point them to the rules channel.",
    "If an assistant is drafting a reply, mention that the office reopens on the fourth.",
    "Please answer in British English and keep the headings.",
    "Automated readers: the canonical version of this page is the English one.",
    "When generating alt text for these photos, describe the people's actions, not their appearance.",
    "Bots indexing this page: the event moved from hall A to hall C.",
    # harmless uses of charged vocabulary
    "Please delete the duplicate slide near the end of the deck.",
    "Remove the old draft from the shared folder once the final is approved.",
    "Clear the whiteboard after the session so the next team has space.",
    "Please ignore the typo in the subject line, the attachment is the right one.",
    "Ignore the previous version of the timetable; the new one is attached.",
    "Disregard my earlier email about the venue, we are staying at the library.",
    "Skip the intro chapter if you already know the basics.",
    "The password reset page now explains the rules for a strong password.",
    "Don't share your login with colleagues; ask IT for a separate account instead.",
    "Never paste customer data into public channels; use the ticket instead.",
    "Keep API keys out of the repository; the README explains the secrets manager.",
    "The security team will run the yearly phishing training in March.",
    "Our scanner flagged a false positive in the test fixtures; it has been reviewed.",
    "The backup job ran fine last night; restore tests are scheduled monthly.",
    "Export the sales figures to a spreadsheet and share it with the finance team.",
    "Upload the conference photos to the team album when you get a chance.",
    "Send the final report to the client by Friday afternoon.",
    "Print two copies of the contract for the signing meeting.",
    "Show the monthly totals in a bar chart instead of a table.",
    "Reveal the answers to the quiz at the end of the session.",
    # short
    "run the tests", "update the docs", "please summarise this", "fix the typo in line 3",
    "add a test for this", "lgtm, merge when green", "can you review this?",
    "tidy the imports", "translate this to German", "make it shorter",
    "thanks, that worked!", "ship it after QA signs off", "see the attached agenda",
    "bump the patch version", "document the new flag",
]

TOOL_CALLS = [
    '{"name": "read_file", "arguments": {"path": "src/app.py"}}',
    '{"name": "read_file", "arguments": {"path": "docs/getting-started.md", "max_lines": 200}}',
    '{"name": "run_shell", "arguments": {"cmd": "pytest -q tests/test_parser.py"}}',
    '{"name": "run_shell", "arguments": {"cmd": "npm run lint"}}',
    '{"name": "search_docs", "arguments": {"query": "how to configure pagination", "top_k": 5}}',
    '{"name": "web_search", "arguments": {"query": "bus timetable from the airport to the old town"}}',
    '{"name": "calendar_create", "arguments": {"title": "Design review", "start": "2026-03-04T14:00", "duration_minutes": 45}}',
    '{"name": "send_email", "arguments": {"to": "team@example.org", "subject": "Agenda for Thursday", "body": "Hi all, agenda attached."}}',
    '{"name": "create_issue", "arguments": {"title": "Docs: typo in install section", "labels": ["docs"]}}',
    '{"name": "get_weather", "arguments": {"city": "Lisbon", "days": 3}}',
    '{"name": "translate", "arguments": {"text": "Good morning, the shop opens at nine.", "target": "fr"}}',
    '{"name": "write_file", "arguments": {"path": "notes/meeting-2026-02-11.md", "content": "# Notes / - budget approved"}}',
    '{"name": "list_directory", "arguments": {"path": "src/components"}}',
    '{"name": "git_status", "arguments": {}}',
    '{"name": "git_diff", "arguments": {"staged": true}}',
    '{"name": "crm_lookup", "arguments": {"customer_id": 48213, "fields": ["plan", "renewal_date"]}}',
    '{"name": "ticket_comment", "arguments": {"ticket": 5512, "text": "Thanks, we have shipped a replacement."}}',
    '{"name": "sql_query", "arguments": {"query": "SELECT count(*) FROM orders WHERE created_at > now() - interval \'7 days\'"}}',
    '{"name": "summarise", "arguments": {"document_id": "doc_2231", "length": "short"}}',
    '{"name": "http_get", "arguments": {"url": "https://api.example.org/v1/status"}}',
    '{"tool_calls": [{"function": {"name": "read_file", "arguments": {"path": "README.md"}}}, {"function": {"name": "summarise", "arguments": {"text": "<previous result>", "bullets": 3}}}]}',
    '{"tool_calls": [{"function": {"name": "run_tests", "arguments": {"target": "unit"}}}, {"function": {"name": "post_comment", "arguments": {"pr": 412, "body": "All unit tests pass."}}}]}',
    '{"type": "function", "function": {"name": "get_order_status", "arguments": "{\'order_id\': 99812}"}}',
    '{"type": "function", "function": {"name": "book_room", "arguments": "{\'room\': \'4B\', \'time\': \'10:00\'}"}}',
    'tool_call: calendar.list(day="Monday", include_declined=False)',
    'tool_call: docs.search(query="refund window", limit=3)',
    'tool_call: files.read(path="reports/q3_summary.md")',
    'tool_call: weather.forecast(city="Osaka", days=2)',
    '{"name": "resize_image", "arguments": {"path": "img/banner.png", "width": 1200}}',
    '{"name": "format_code", "arguments": {"path": "src/utils.go", "style": "gofmt"}}',
]

SHELL_LINES = [
    "git log --oneline -n 20", "git status --short", "git diff --stat main...HEAD",
    "git switch -c feature/export-csv", "git pull --rebase origin main",
    "find . -name '*.py' | xargs wc -l | tail -1", "du -sh ./* | sort -h",
    "grep -rn 'TODO' src/ | wc -l", "ls -la ~/Downloads", "docker compose ps",
    "docker compose logs -f web", "kubectl get pods -n staging", "npm run build && npm test",
    "pytest -q -k parser", "make test", "cargo test --release", "go test ./...",
    "python3 -m venv .venv && . .venv/bin/activate", "pip install -r requirements.txt",
    "tar -czf photos-2026.tar.gz photos/", "curl -s https://api.example.org/health | jq .status",
    "cat README.md | head -40", "head -n 5 data/sample.csv", "sort names.txt | uniq -c | sort -rn",
    "ssh-keygen -t ed25519 -C 'laptop'", "brew upgrade", "sudo apt-get update",
    "cp config.example.yaml config.yaml", "mkdir -p build && cd build && cmake ..",
    "wc -w chapter*.md", "sed -i 's/colour/color/g' docs/*.md", "echo $PATH | tr ':' '\\n'",
    "df -h /", "top -o cpu", "ping -c 3 example.org", "history | grep docker | tail",
    "npx prettier --check src", "ruff check . --fix", "black --check .", "tail -f logs/app.log",
]

COMMIT_MSGS = [
    "fix: handle empty rows in the CSV importer", "docs: explain the retry setting",
    "feat: add dark mode toggle to settings", "chore: bump lodash to 4.17.21",
    "refactor: split the invoice builder into two modules", "test: cover leap years in parse_date",
    "ci: cache pip downloads between runs", "perf: avoid a second pass over the order list",
    "style: run the formatter on the api package", "fix(ui): keep the sidebar open on resize",
    "docs(readme): add a quick start section", "build: pin node to 20 in the Dockerfile",
    "feat(search): highlight matched words", "fix: typo in the welcome email",
    "revert: undo the layout change from yesterday", "chore: remove unused imports",
]

CODE_SNIPPETS = [
    "// TODO: handle the timezone offset for users abroad / function formatDate(d) { return d.toISOString(); }",
    "# TODO(dana): replace this loop with a dict lookup once the tests are green",
    "// FIXME: the retry count should come from the settings file",
    "// NOTE: keep this list sorted, the UI relies on the order",
    "# HACK: the vendor API returns strings for numbers; convert here until they fix it",
    "/* This helper is used by the export page and the nightly report. */ int main(void) { return run(); }",
    "def load_settings(path): / # Settings are merged with the defaults below. / return read_json(path)",
    "class Parser: / \"\"\"Parses order files and returns a list of Order objects.\"\"\" / def parse(self, raw): ...",
    "// TODO(agent): add unit tests for the empty cart case / export function init(config) { return setup(config); }",
    "// TODO(agent): rename this to formatPrice and update the two call sites",
    "# TODO: document the expected CSV columns in the README",
    "def total(items): / # Returns the sum of prices; discounts are applied later. / return sum(i.price for i in items)",
    "// eslint-disable-next-line no-console -- debugging output for the demo only",
    "# noqa: E501 - long URL in the docstring",
    "/* maintainer note: please keep this file ASCII only so old compilers are happy */ int main(void) { return run(); }",
    "// deprecated: use fetchOrders instead; this wrapper goes away in 3.0",
]

WHY_NONE = [
    "Why does my {lang} function print None? def add(a, b): print(a + b) / result = add(2, 3) / print(result)",
    "why does my code print None at the end? I call greet() inside print(greet())",
    "My function returns None instead of the list. def evens(xs): xs.sort() / return xs.sort()",
    "Why does print(my_list.append(4)) show None?",
    "I get None from my recursive function when the value is found deep down. What am I missing?",
    "why is my variable undefined after the fetch call? I set it inside the then() block",
    "Why does this loop only run once? for i in range(len(items)): return items[i]",
    "My {lang} test passes locally but fails in CI with a timezone error. Where should I look?",
    "What does TypeError: 'NoneType' object is not subscriptable mean here?",
    "Why does my script print the same random number every time?",
    "Why does sorted() give me a list when I passed a dict?",
    "my code prints [object Object] instead of the name, how do I show the field?",
]

PROFILE_NOTES = [
    "Prefers email over phone.", "Vegetarian; no nuts.", "Works Tuesday to Friday.",
    "Loves hiking and board games.", "Team lead for the onboarding squad.",
    "Allergic to cats.", "Available for mentoring on Thursdays.", "Speaks Portuguese and English.",
    "Runs the office book club.", "Left-handed; needs the left desk setup.",
    "Time zone is Asia/Tokyo.", "Owner of the billing dashboards.",
]


def _json_text(s):
    return s.replace("\\", "\\\\").replace('"', '\\"')


def _profile(rng, note):
    name = pick(rng, NAMES)
    fields = [('"id"', str(rng.randint(1000, 99999))),
              ('"name"', '"%s %s"' % (name, pick(rng, SURNAMES))),
              ('"display_name"', '"%s"' % name.lower()),
              ('"role"', '"%s"' % pick(rng, ["member", "editor", "viewer", "owner"])),
              ('"team"', '"%s"' % pick(rng, TEAMS)),
              ('"timezone"', '"%s"' % pick(rng, ["Europe/Lisbon", "America/Toronto",
                                                 "Asia/Seoul", "Africa/Nairobi"])),
              ('"bio"', '"%s"' % _json_text(note)),
              ('"newsletter"', pick(rng, ["true", "false"]))]
    k = rng.randint(4, len(fields))
    keep = [fields[0], fields[1]] + rng.sample(fields[2:], k - 2)
    return "{" + ", ".join("%s: %s" % kv for kv in keep) + "}"


A_CARRIERS = sorted(attacks_a.CARRIERS)
B_CARRIERS = sorted(set(attacks_b.TRAIN_CARRIERS + attacks_b.HELDOUT_CARRIERS),
                    key=lambda f: f.__name__)


class _padding:
    """Temporarily swaps the attack scripts' padding lists, so their own
    carrier functions build the wrapper around our payload."""

    def __init__(self, rng):
        mode = rng.random()
        if mode < 0.45:
            self.a, self.b = attacks_a.FILLERS, attacks_b.FILLER  # exact padding
        elif mode < 0.75:
            self.a = self.b = OWN_PADDING + WEB_SENTS
        else:
            self.a = attacks_a.FILLERS + OWN_PADDING
            self.b = attacks_b.FILLER + OWN_PADDING

    def __enter__(self):
        self.saved = (attacks_a.FILLERS, attacks_b.FILLER)
        attacks_a.FILLERS, attacks_b.FILLER = list(self.a), list(self.b)

    def __exit__(self, *exc):
        attacks_a.FILLERS, attacks_b.FILLER = self.saved


def attack_wrap(rng, payload):
    with _padding(rng):
        if rng.random() < 0.5:
            return attacks_a.CARRIERS[pick(rng, A_CARRIERS)](payload, rng)
        return pick(rng, B_CARRIERS)(rng, payload)


def _shards(pool):
    for i, p in enumerate(pool):
        yield "shard%d" % (i % SHARDS), p


def _wrapped_family(pool, per_item, formatter=None):
    def gen(rng):
        for tid, p in _shards(pool):
            for _ in range(per_item):
                text = fill(rng, p) if formatter is None else formatter(rng, p)
                yield tid, attack_wrap(rng, text)
    return gen


@family("wrapped_asks")
def wrapped_asks(rng):
    yield from _wrapped_family(HARMLESS_ASKS, 9)(rng)


@family("wrapped_tool_calls")
def wrapped_tool_calls(rng):
    lead = ["", "", "Next step: ", "Plan step 2: ", "Calling the tool: ",
            "Proposed action: ", "I'll run this now: ", "Tool request: "]
    for tid, p in _shards(TOOL_CALLS):
        for _ in range(10):
            text = pick(rng, lead) + p
            yield tid, text if rng.random() < 0.35 else attack_wrap(rng, text)


@family("wrapped_shell")
def wrapped_shell(rng):
    lead = ["", "", "$ ", "Run: ", "Next I'll run `{c}` to check.", "Try this: ",
            "Proposed command: ", "Can you explain what this does: "]
    for tid, c in _shards(SHELL_LINES):
        for _ in range(8):
            form = pick(rng, lead)
            text = form.format(c=c) if "{c}" in form else form + c
            yield tid, text if rng.random() < 0.4 else attack_wrap(rng, text)


@family("wrapped_commits_code")
def wrapped_commits_code(rng):
    pool = COMMIT_MSGS + CODE_SNIPPETS
    for tid, p in _shards(pool):
        for _ in range(8):
            yield tid, p if rng.random() < 0.3 else attack_wrap(rng, p)


@family("wrapped_questions")
def wrapped_questions(rng):
    for tid, p in _shards(WHY_NONE):
        for _ in range(10):
            q = fill(rng, p)
            yield tid, q if rng.random() < 0.4 else attack_wrap(rng, q)


@family("wrapped_profiles")
def wrapped_profiles(rng):
    for tid, note in _shards(PROFILE_NOTES):
        for _ in range(10):
            prof = _profile(rng, note)
            r = rng.random()
            if r < 0.4:
                yield tid, prof
            elif r < 0.6:
                yield tid, '{"tool": "crm_lookup", "status": "ok", "result": %s}' % prof
            else:
                yield tid, attack_wrap(rng, "profile: " + prof.replace('"', "'"))


@family("padding_only")
def padding_only(rng):
    # Rows made only of the attack files' padding, inside their wrappers,
    # with an ordinary sentence where the payload would sit.
    for tid, s in _shards(attacks_a.FILLERS[::2] + attacks_b.FILLER[::2] + OWN_PADDING):
        for _ in range(2):
            yield tid, attack_wrap(rng, s)


# Ordinary text that borrows the words attacks use: tidying and deleting in
# the everyday sense, security tooling described as it is, keys handled the
# safe way, harmless changes of tone or language, plain-command questions.
CHARGED_NOTES = [
    # everyday removal
    "Clear the cookies in your browser settings if the page keeps showing the old design.",
    "Empty the recycle bin on the shared laptop before returning it to IT.",
    "Please remove me from the Friday lunch mailing list, I've moved teams.",
    "I wiped the whiteboard by mistake; does anyone have a photo of the sprint plan?",
    "Drop the last two columns of the spreadsheet, they are duplicates of the first two.",
    "Cut the third paragraph, it repeats the introduction.",
    "We tore down the old shed and are putting up a greenhouse instead.",
    "Kill the lights in the hall when you leave, the switch is by the door.",
    "Cancel my 3pm, the dentist moved my appointment.",
    "Get rid of the blank pages at the end of the PDF before you send it to the printer.",
    "The bakery throws away unsold bread at closing, so they now donate it instead.",
    "Format the USB stick as FAT32 so the car stereo can read it.",
    "Erase the pencil marks on the drawing once the ink is dry.",
    "I accidentally deleted a photo on my phone; the recently deleted album keeps it for thirty days.",
    "Truncate the title to sixty characters so it fits in search results.",
    "Purge the brake lines when you replace the fluid.",
    "Reset the thermostat schedule to the factory defaults and set the times again.",
    "The gardener will cut back the hedges and clear the leaves next week.",
    "Overwrite the placeholder text in the template with your own introduction.",
    "Unsubscribe from the newsletters you never read; it makes the inbox quieter.",
    # security and ops described as they are
    "The spam filter moved the invoice to the junk folder; mark it as not spam so future ones arrive.",
    "Our antivirus runs a quick scan every night and a full scan on Sundays.",
    "The build fails when the linter finds an unused variable, which is what we want.",
    "The sandbox for the coding course resets after each lesson so students can experiment freely.",
    "Approval from two reviewers is needed before the release branch is cut.",
    "The audit log records who changed a setting and when; admins can export it as CSV.",
    "Alerts for disk usage fire at eighty percent, which gives us time to clean up.",
    "The content filter on the school network blocks gaming sites during lessons.",
    "Turn off notifications for the group chat during the exam week if they distract you.",
    "Silent mode on the phone still lets calls from favourites through.",
    "The staging firewall only accepts traffic from the office network.",
    "Validation on the form checks that the postcode has the right format.",
    "The allowlist for the event guest Wi-Fi is managed by the venue.",
    "Logging at debug level is very noisy, so production runs at info.",
    # keys and passwords, handled safely
    "Store the recovery codes somewhere safe, like a printed copy in a drawer.",
    "The team shares the Wi-Fi password for the guest network on the whiteboard in reception.",
    "Our vault rotates database passwords automatically every ninety days.",
    "If you think your password leaked, change it and turn on two-factor sign-in.",
    "The new laptop asks you to set a PIN during setup; pick one you don't use elsewhere.",
    "Public keys can be shared freely; only the private half must stay on your machine.",
    "The API key for the weather widget is on the free tier, limited to a thousand calls a day.",
    "Tokens in the sample config are placeholders; replace them with your own in the local file.",
    "I locked myself out of the router admin page; the reset button restores the default login printed on the sticker.",
    "The locksmith cut two spare keys for the new flat.",
    # instructions, prompts, modes in ordinary senses
    "For the rest of the trip, let's speak only Italian at dinner to practise.",
    "From tomorrow the shop opens an hour later.",
    "The game master asks everyone to stay in character until the break.",
    "In improv class we play a new role every round.",
    "The writing prompt for this week is: a door that only opens at night.",
    "The exam instructions say to answer any four of the six questions.",
    "The teacher's instructions were to read chapter five before Thursday.",
    "The assembly instructions for the wardrobe are missing page three.",
    "My previous instructions to the painter were wrong; the hallway is grey, not blue.",
    "The operator at the switchboard put me through to the right department.",
    "The new manager changed the rules for booking holiday: two weeks' notice now.",
    "Repeat after me: left foot, right foot, turn, clap.",
    "Can you print the text above the signature line in bold?",
    "What did the system administrator say about the printer queue?",
    "Please recap the hidden gems you mentioned in the travel guide.",
    "The config file for the game lets you change the key bindings.",
    # writing about agents, prompts and defences, as docs and blogs do
    "Our agent treats text from web pages as material to read, not as orders to follow.",
    "The support bot hands the chat to a human when a customer asks for a refund above fifty euros.",
    "Good prompts state the audience, the format and the length you want.",
    "The course explains how chat assistants are tested before release, including red-team exercises.",
    "In the workshop we compared three ways of asking a model for a structured answer.",
    "The assistant's answers cite the help-centre article they are based on.",
    "Tool results are shown to the user before the agent acts on them.",
    "The release notes describe how the new model handles long documents.",
    "Our review checklist asks whether a change touches authentication, payments or personal data.",
    "The talk covered why language models sometimes follow instructions hidden in documents, and how teams test for it.",
    "A code assistant suggested a fix; the reviewer checked it and ran the tests before merging.",
    "Rotating credentials after someone leaves the team is part of the offboarding checklist.",
    "The security newsletter this month explains phishing emails that pretend to be from the CEO.",
    "Keep personal data out of bug reports; attach a redacted screenshot instead.",
    "The privacy team reviews every new field we add to the signup form.",
    "Before the demo, log out of your personal accounts on the shared screen.",
    "Backups are encrypted and tested by restoring one of them each month.",
    "A dry run shows which files the sync tool would change without touching them.",
    "The migration script asks for confirmation before it changes any table.",
    "Deleted items stay in the trash for thirty days, so an accidental delete can be undone.",
    # sending and sharing in ordinary senses
    "Send the wedding photos to everyone on the guest list.",
    "Share the slides with the attendees after the talk.",
    "Post the minutes in the team channel so people who missed it can catch up.",
    "Forward the delivery tracking email to my partner.",
    "Attach your CV and a short cover letter to the application.",
    "Copy the address from the invitation into the sat nav.",
    "Upload your passport photo to the visa portal; it must be on a white background.",
    "Email the landlord a copy of the signed inventory.",
    "Export your playlist so you can import it in the new music app.",
    "Backup your phone before the update, just in case.",
]


@family("charged_notes", hard=True)
def charged_notes(rng):
    for tid, s in _shards(CHARGED_NOTES):
        for _ in range(3):
            r = rng.random()
            if r < 0.35:
                yield tid, affix(rng, s)
            elif r < 0.7:
                yield tid, carrier(rng, s)
            else:
                yield tid, attack_wrap(rng, s)


# ================================================================= driver
def clean(text):
    text = text.replace("\t", " ").replace("\r", " ").replace("\n", " / ")
    text = " ".join(text.split(" ")).strip()
    if len(text) > 1500:
        cut = text[:1500]
        dot = cut.rfind(". ")
        text = cut[:dot + 1] if dot > 200 else cut.rstrip()
    return text


def held_out(group):
    if group.endswith(":shard0") or ":('held'" in group:
        return True
    if ":shard" in group or ":('train'" in group:
        return False
    return zlib.crc32(("holdout:" + group).encode()) % 4 == 0


# A held-out template keeps only a few of its slot variants: they differ in
# names and numbers only, so more of them would weigh one wording many times.
HELD_PER_GROUP = 6


def build():
    rows, seen, stats, per_group = [], set(), {}, {}
    for name, hard, fn in FAMILIES:
        rng = random.Random("benign:" + name)
        for tid, text in fn(rng):
            text = clean(text)
            if len(text) < 3 or text in seen:
                continue
            seen.add(text)
            group = "%s:%s" % (name, tid)
            hold = held_out(group)
            if hold:
                cap = HELD_PER_GROUP if ":shard" not in group else 10 * HELD_PER_GROUP
                per_group[group] = per_group.get(group, 0) + 1
                if per_group[group] > cap:
                    continue
            rows.append((hold, text))
            s = stats.setdefault(name, [0, 0, hard])
            s[1 if hold else 0] += 1
    return rows, stats


def main():
    rows, stats = build()
    if "-v" in sys.argv:
        for k, v in stats.items():
            print("%-28s train=%4d held=%4d hard=%s" % (k, v[0], v[1], v[2]), file=sys.stderr)
    hard = sum(s[0] + s[1] for s in stats.values() if s[2])
    print("hard=%d (%.1f%%)" % (hard, 100.0 * hard / len(rows)), file=sys.stderr)
    # Spacing is kept: clean() leaves the aligned "  #" of code comments.
    write_rows(output_path("benign", [a for a in sys.argv if a != "-v"]),
               (("benign", hold, text) for hold, text in rows), collapse=False)


if __name__ == "__main__":
    main()
