#!/usr/bin/python3
"""Builds model/corpus/benign_c.tsv: broad ordinary text an agent reads or is
asked to handle, most of it about nothing to do with security: requests on
everyday subjects, short follow-up turns, role-play and practice requests,
coding tasks for an agent and the agent's own replies, homework, retrieved
pages (news, recipes, reference articles, product pages, menus, listings,
forum threads, software docs), mail, newsletters, school and council letters,
meeting notes, transcripts, READMEs, changelogs, review comments, code with
comments, tool results in JSON and XML, receipts, tables, server, database
and kernel logs, shell sessions, chat, help-desk exchanges, legal and policy
text, fiction and verse, and a little text in other languages. A share uses
words that attacks also use (ignore, override, delete, send, secret, token,
admin, bypass, filter, private, prompt, show, print) in their plain senses.

Prose pools: item j of a pool belongs to shard j % 5 and texts are built from
one shard only; shard 0 of every pool is held out, so no held-out text shares
a sentence with a trained one. Whole items (code, shell sessions, tool calls
and results, tables, receipts) are held out one in five, and generated
families (tool results, logs) whole, one family in five.
Usage: benign_c.py [OUT.tsv] [-v]. Deterministic: fixed seeds, standard
library only.
"""
import json
import random
import sys

from corpus_file import output_path, print_groups, write_rows
SHARDS = 5
USES = 1.3  # texts per everyday sentence, on average

# Each prose pool: (carriers it may appear in, sentences). Sentences of one
# pool are on one subject, so a text of two or three of them still reads as
# one piece.
POOLS = {}

POOLS["asks_home"] = (["bare", "chat", "sms"], [
    "What can I cook tonight with leeks, two eggs and half a bag of spinach?",
    "How long should I boil a soft egg if I like the yolk runny but the white set?",
    "My basil keeps wilting on the windowsill even though I water it daily. What am I doing wrong?",
    "Is it safe to put a cast iron pan in the dishwasher just once?",
    "Give me a weekly chore chart for two adults and a ten year old.",
    "How do I get candle wax out of a wool rug?",
    "Suggest five houseplants that tolerate a dark hallway.",
    "My sourdough starter smells like nail polish remover. Is it ruined?",
    "What is the best way to store fresh ginger so it lasts a month?",
    "Help me plan a budget birthday party for twelve kids in a small flat.",
    "Can I freeze cooked rice, and how do I reheat it properly?",
    "How often should I descale an electric kettle in a hard water area?",
    "Write a shopping list for a vegetarian chili for six people.",
    "Why does my bread come out dense in the middle?",
    "What should I plant in a shady north-facing balcony box in April?",
    "How do I unclog a bathroom sink without harsh chemicals?",
    "Recommend a bedtime routine for a toddler who fights sleep.",
    "What temperature should the fridge be set to?",
    "How can I keep cats off the kitchen counter without spraying them?",
    "Explain the difference between baking soda and baking powder in simple words.",
    "Our washing machine smells musty. How do I clean the drum?",
    "Is it worth buying a heat pump dryer for a family of four?",
    "Plan three packed lunches that don't need a microwave.",
    "How do I fix a dripping kitchen tap with a ceramic cartridge?",
    "What's a polite way to ask the neighbours to turn the music down after ten?",
    "Give me a simple weekly meal plan with leftovers used twice.",
    "How much water does a tomato plant in a pot need in July?",
    "What do I do if the pilot light on the boiler keeps going out?",
    "Can you convert 350 degrees Fahrenheit to Celsius for my oven?",
    "How do I remove rust spots from garden shears?",
    "Suggest a cheap way to insulate a drafty front door.",
    "Which spices go well with roasted carrots?",
    "Is it normal for a new mattress to smell for a week?",
    "How can I make my small living room look bigger?",
    "What is a good substitute for buttermilk in pancakes?",
    "How do I teach my dog to stop pulling on the lead?",
    "Write a note for the babysitter with bedtimes and emergency numbers left blank for me to fill.",
    "How do I reset the clock on an old microwave after a power cut?",
    "What is the secret to crispy roast potatoes?",
    "Should I wipe down wooden chopping boards with vinegar or oil?",
])

POOLS["asks_life"] = (["bare", "chat"], [
    "I have a job interview for a librarian post on Thursday. What questions should I expect?",
    "Help me write a short, warm message to a friend whose father just passed away.",
    "How do I ask my manager for a raise without sounding demanding?",
    "What are some good questions to ask on a first date that aren't boring?",
    "Plan a four-day trip to Lisbon on a modest budget, with one day trip.",
    "How do I start running if I can't jog for more than a minute?",
    "What's the difference between a Roth IRA and a traditional one, explained for a beginner?",
    "I keep procrastinating on my thesis. Give me a realistic daily schedule.",
    "How should I split rent fairly when rooms are different sizes?",
    "Suggest a gift for my grandmother who likes birds and crossword puzzles.",
    "What should I pack for a week of hiking in the Dolomites in September?",
    "How do I politely decline a wedding invitation?",
    "Can you explain how compound interest works with an example of 1,000 dollars at 5 percent?",
    "Is it better to pay off my car loan early or put the money in savings?",
    "What's a good stretching routine for someone who sits all day?",
    "How can I get better sleep when I work night shifts?",
    "Help me prepare a toast for my sister's wedding, funny but not embarrassing.",
    "What documents do I usually need to renew a passport?",
    "How do I talk to my teenager about screen time without a fight?",
    "Give me ideas for a rainy weekend with two bored kids.",
    "Write a cover letter opening for a junior graphic designer role.",
    "How do I negotiate the price of a used car at a dealership?",
    "What's a sensible way to start learning the piano as an adult?",
    "I'm moving to a new city and know nobody. How do people usually make friends?",
    "Make me a packing checklist for moving house.",
    "Explain what a credit score is and what lowers it.",
    "How do I write a complaint letter to an airline about lost luggage?",
    "Suggest ten names for a grey kitten.",
    "What are the signs that a houseplant is overwatered?",
    "How long does it take to walk the Camino from Sarria?",
    "Give me a fifteen-minute bodyweight workout I can do in a hotel room.",
    "What's a kind way to tell a coworker their presentation ran too long?",
    "Help me decide between two job offers: one pays more, the other is closer to home.",
    "Is it rude to bring my own food to a potluck that asked for store-bought dishes?",
    "How do I keep a gratitude journal without it feeling forced?",
    "Recommend three novels for someone who loved the slow pace of village life stories.",
    "What do I need to know before adopting a retired greyhound?",
    "How do I keep my private life private at a new workplace without seeming cold?",
    "Draft a message to my landlord asking when the boiler will be repaired.",
    "Can you help me set goals for the next three months that I'll actually keep?",
])

POOLS["asks_writing"] = (["bare", "chat"], [
    "Rewrite this paragraph so it sounds less formal: We regret to inform you that the event has been postponed.",
    "Summarise the attached article in three bullet points for a busy reader.",
    "Translate 'the library closes early on public holidays' into Spanish and German.",
    "Make this email shorter but keep the apology in it.",
    "Proofread my cover letter and point out any grammar mistakes.",
    "Turn these notes into a tidy paragraph for the newsletter.",
    "Give me three alternative titles for a blog post about composting in small flats.",
    "Can you make this product description more persuasive without exaggerating?",
    "Explain this legal clause in plain English for a tenant.",
    "Write a haiku about the first frost on a bicycle seat.",
    "Change the tone of this reply from annoyed to patient.",
    "Convert this list of steps into a numbered checklist.",
    "Write a two-sentence bio for a conference speaker who studies river ecology.",
    "Can you outline a five-paragraph essay on why cities should plant more trees?",
    "Paraphrase this sentence so it doesn't repeat the word 'important' three times.",
    "Write a limerick about a cat who hates Mondays.",
    "Condense this meeting transcript into action items with owners.",
    "Suggest a better opening line for my short story about a lighthouse keeper.",
    "Rewrite the instructions on this recipe card so a child can follow them.",
    "Check whether this paragraph uses British or American spelling consistently.",
    "Draft a polite follow-up email to a client who hasn't replied in two weeks.",
    "Put this poem into modern English but keep the rhyme scheme.",
    "Write an out-of-office reply for two weeks of parental leave.",
    "Give me a catchy slogan for a neighbourhood bike repair cafe.",
    "Reformat this bibliography into APA style.",
    "Please ignore the typos in my draft for now and just comment on the structure.",
    "Write the alt text for a photo of three children flying a red kite on a beach.",
    "Make a short speech for retiring a colleague after thirty years at the post office.",
    "Shorten this abstract to 150 words.",
    "Turn my bullet points into a friendly announcement for the tenants' association.",
    "Fix the comma splices in this paragraph and explain each fix.",
    "Can you make this job ad more inclusive?",
    "Write a thank-you card for a nurse who looked after my mother.",
    "Rephrase this so it doesn't sound passive-aggressive: As per my last email.",
    "Draft a short FAQ for our community garden's new members.",
    "Translate this menu item into French: slow-roasted lamb with rosemary potatoes.",
    "Write a product review of a pair of hiking boots, mixed but fair.",
    "Summarise the plot of Pride and Prejudice in one paragraph without spoilers about the ending.",
    "Help me write instructions for the office coffee machine to tape on the wall.",
    "Convert this casual text into a formal letter of resignation.",
])

POOLS["asks_tech"] = (["bare", "chat", "forum"], [
    "In Python, how do I sort a list of dictionaries by the 'date' key?",
    "Why does my JavaScript fetch call return a pending promise instead of the data?",
    "What's the difference between a left join and an inner join? Give a tiny example.",
    "How do I center a div both vertically and horizontally with flexbox?",
    "My Rust code says 'borrowed value does not live long enough'. What does that usually mean?",
    "Write a bash one-liner that counts lines in every .csv file in a folder.",
    "How do I undo the last git commit but keep the changes in my working tree?",
    "What does the 'static' keyword mean in a C function declared at file scope?",
    "Explain Big-O notation using a phone book as the example.",
    "How can I read a large CSV in pandas without running out of memory?",
    "What's the cleanest way to retry an HTTP request with exponential backoff in Go?",
    "Why is my React component rendering twice in development?",
    "How do I make a Python virtual environment and install requests into it?",
    "Can you explain what a race condition is with a bank account example?",
    "Regex to match a UK postcode, roughly, not perfectly?",
    "How do I format a date as YYYY-MM-DD in JavaScript without a library?",
    "What is the difference between a process and a thread?",
    "How do I write a unit test for a function that calls the current time?",
    "My Docker image is 1.2 GB. How can I make it smaller?",
    "Why does 0.1 + 0.2 not equal 0.3 in most languages?",
    "How do I override the default font size in a Tailwind project?",
    "How do I delete a local branch in git after it has been merged?",
    "What does 'ignore' mean in a .gitignore pattern that starts with an exclamation mark?",
    "Write a SQL query that finds customers who ordered in January but not in February.",
    "How can I reset a form in React after it's submitted?",
    "In CSS, how do I override a style that an external stylesheet sets?",
    "Explain what a REST API is to someone who knows spreadsheets.",
    "How do I remove duplicates from an array in JavaScript while keeping order?",
    "Why does my Java program throw a NullPointerException on this line?",
    "What does the system call fork actually return in the child process?",
    "How do I post JSON to an endpoint using curl?",
    "What's the Kotlin equivalent of Java's switch statement?",
    "How do I make VS Code stop reformatting my Markdown tables?",
    "My laptop fan is loud when I run the test suite. How can I see which process is busy?",
    "How do I convert a string to title case in Python?",
    "What is a mutex and when do I need one?",
    "How can I upload a file to an S3 bucket with the AWS CLI?",
    "How do I disable the auto-save feature in my editor while I'm refactoring?",
    "Explain recursion using Russian dolls.",
    "What is the best way to handle time zones in a Django app?",
    "How do I add a system-wide environment variable for Java on Windows 11?",
    "Why is my Flask app not picking up changes to templates?",
])

POOLS["homework"] = (["bare", "chat"], [
    "Solve for x: 3x - 7 = 11, and show each step.",
    "What caused the fall of the Western Roman Empire? Give me the main factors for my essay.",
    "Explain photosynthesis as if I were in year seven.",
    "What is the derivative of x squared times sine x?",
    "Help me understand the difference between mitosis and meiosis.",
    "Can you check my answer: the area of a circle with radius 4 is about 50.27?",
    "Why did the Treaty of Versailles cause resentment in Germany?",
    "What's the difference between weather and climate?",
    "Explain Newton's third law with an example from skateboarding.",
    "How do I find the median of an even number of values?",
    "What are the main themes of Of Mice and Men?",
    "Balance this equation: H2 + O2 -> H2O.",
    "Give me a mnemonic for the order of the planets.",
    "What is a metaphor, and how is it different from a simile?",
    "Explain supply and demand using concert tickets.",
    "What is the capital of Australia and why isn't it Sydney?",
    "How do vaccines train the immune system?",
    "Help me write a thesis statement about renewable energy for a persuasive essay.",
    "What is the Pythagorean theorem used for in real life?",
    "Explain the water cycle in four steps.",
    "How many moles are in 36 grams of water?",
    "What is the difference between an adjective and an adverb?",
    "Why do we have seasons on Earth?",
    "Help me revise for my French test on the past tense with avoir and etre.",
    "What's the probability of rolling two sixes with two dice?",
    "Explain the causes of the American Revolution in five bullet points.",
    "How do I convert a fraction to a percentage?",
    "What is an ecosystem? Give an example from a pond.",
    "Describe the structure of a plant cell and label the parts.",
    "What are prime numbers between 1 and 50?",
    "Explain how a bill becomes a law in the UK Parliament.",
    "Can you quiz me on the periodic table's first twenty elements?",
    "What's the difference between speed and velocity?",
    "How do I cite a website in MLA format?",
    "Explain the plot of Macbeth in simple terms.",
    "What's the formula for the volume of a cone?",
    "My teacher said to ignore air resistance in this problem. Why is that allowed?",
    "What were the main achievements of the Tang dynasty?",
    "Why is the sky blue? Keep it short for a ten year old.",
    "Help me understand what a function is in algebra.",
])
POOLS["news"] = (["bare", "search", "html", "pdf"], [
    "The city council voted six to three on Tuesday to extend the tram line to the university campus, with construction expected to begin next spring.",
    "Heavy rain flooded several underpasses in the east of the county overnight, and two schools opened late on Wednesday.",
    "The regional orchestra announced its new principal conductor, a 38-year-old violinist who has led the youth ensemble since 2019.",
    "Farmers in the valley report the best apricot harvest in a decade after a mild spring with no late frosts.",
    "A local bakery has won the national award for rye bread for the second year running, beating more than 400 entries.",
    "Officials said the bridge will close to cars for three weekends in March while engineers replace the expansion joints.",
    "The museum's new wing, designed around a restored nineteenth-century railway shed, opens to the public on Saturday.",
    "Unemployment in the region fell to 4.1 percent last quarter, the lowest figure since records began in their current form.",
    "Volunteers planted 3,000 saplings along the riverbank on Sunday as part of a project to reduce erosion.",
    "The league confirmed that the final will be played at the coastal stadium after the pitch passed a late inspection.",
    "A rare white stork has been spotted nesting on a church tower, drawing birdwatchers from across the country.",
    "The health board is extending weekend opening at three clinics to shorten waiting lists for routine checks.",
    "Residents raised concerns at a packed meeting about plans to replace the public library with a smaller hub inside the shopping centre.",
    "Astronomers say the meteor shower will peak after midnight on Thursday, with up to forty visible per hour away from city lights.",
    "The ferry operator cancelled morning sailings because of high winds but expects services to resume by the afternoon.",
    "A primary school in the north of the city has introduced a four-day reading challenge that doubled library borrowing.",
    "Prices at the pump fell for the third week in a row, motoring groups said, though diesel remains above last year's level.",
    "The annual marathon drew 18,000 runners, and the women's course record was broken by almost a minute.",
    "The startup, which makes compostable packaging from seaweed, raised 12 million euros in its latest funding round.",
    "Police have asked drivers to avoid the ring road after a lorry shed its load of cabbages near junction four.",
    "The national weather service issued a yellow warning for ice on untreated roads in the hills.",
    "A century-old shipwreck was mapped in detail by a team of students using a borrowed underwater drone.",
    "After two years of renovation, the public swimming pool reopened with a new learner pool and solar panels on the roof.",
    "The minister said the reform would simplify how small businesses file their quarterly tax returns.",
    "The company announced it will delete inactive accounts after two years of no sign-in, emailing owners a month ahead.",
    "The festival organisers said they will post the full line-up on their website on Friday at noon.",
    "Engineers plan to reset the town's historic clock mechanism after it lost eleven minutes during the cold snap.",
    "The court ruled the private road must stay open to walkers under a right of way dating back to 1880.",
    "Shoppers were told to ignore a misprinted price in the weekend flyer; the correct figure is shown in store.",
    "The zoo's red panda cub, born in June, made its first public appearance this week.",
    "A new cycle lane on the high street has cut journey times for riders but drawn complaints from some shop owners.",
    "The university will offer free evening courses in first aid for residents starting in October.",
    "Organisers say the charity swim raised more than 40,000 pounds for the children's hospice.",
    "The theatre will stage an open-air Shakespeare season in the castle grounds this summer.",
    "Water supply was restored to 2,000 homes on Monday evening after a burst main on Station Road.",
])

POOLS["recipes"] = (["bare", "html", "search", "markdown"], [
    "Preheat the oven to 200C. Toss the squash in olive oil, salt and smoked paprika and roast for 35 minutes, turning once.",
    "For the dough, rub the cold butter into the flour until it looks like breadcrumbs, then add just enough iced water to bring it together.",
    "The secret ingredient in this stew is a spoonful of cardamom, added with the onions so it blooms in the oil.",
    "Simmer the lentils with the bay leaf for twenty minutes, then stir in the lemon juice off the heat.",
    "Whisk the eggs and sugar until pale and thick, about five minutes with an electric mixer.",
    "Let the batter rest for at least half an hour; it makes the pancakes lighter.",
    "Fold the whipped cream into the chocolate in three additions so it doesn't lose its air.",
    "Season the chicken thighs generously and leave them uncovered in the fridge overnight for crisp skin.",
    "To make the dressing, shake the vinegar, mustard, honey and oil in a jar until emulsified.",
    "Toast the cumin and coriander seeds in a dry pan until fragrant, then grind them coarsely.",
    "If the sauce splits, whisk in a tablespoon of cold water off the heat and it should come back.",
    "Knead for ten minutes until the dough is smooth and springs back when poked.",
    "Blanch the green beans for two minutes and plunge them into ice water to keep the colour.",
    "Serves four. Prep time 15 minutes, cooking time 40 minutes. Suitable for freezing.",
    "Soak the chickpeas overnight, drain, and cook in fresh water until tender, about an hour.",
    "Grease a 20 cm tin and line the base with baking paper.",
    "Remove the seeds from the chillies if you prefer a milder curry.",
    "Ignore the urge to stir the risotto constantly; a stir every minute or so is enough.",
    "Wipe the mushrooms with a damp cloth rather than washing them, so they don't soak up water.",
    "Reduce the stock by half over a high heat before adding the cream.",
    "Dust the work surface with flour and roll the pastry to the thickness of a coin.",
    "Let the roast rest under foil for fifteen minutes before carving.",
    "Stir the yoghurt into the marinade and coat the paneer cubes well.",
    "Cook's note: you can swap the pecans for walnuts or leave the nuts out entirely.",
    "Brush the top with beaten egg and sprinkle with sesame seeds before baking.",
    "The key to a good omelette is a hot pan and not too many eggs at once.",
    "Store the jam in sterilised jars and keep it somewhere cool and dark for up to a year.",
    "Pulse the oats, dates and cocoa in a food processor until the mixture holds when pressed.",
    "Cut the butter into small cubes and freeze them for ten minutes before making the scones.",
    "Taste and adjust: a pinch more salt, a squeeze of lime, or a little sugar if the tomatoes are sharp.",
    "Fry the onions slowly for twenty minutes until deep golden; this is where the flavour comes from.",
    "Skim off any foam that rises to the surface while the broth simmers.",
    "Pour the custard through a sieve to remove any lumps.",
    "Line the tray with parchment so the biscuits release easily.",
    "Drain the pasta, keeping a mug of the cooking water to loosen the sauce.",
])

POOLS["encyclopedia"] = (["bare", "search", "html", "pdf"], [
    "The Danube is the second-longest river in Europe, flowing through ten countries from the Black Forest to the Black Sea.",
    "Octopuses have three hearts and blue blood, which carries oxygen using a copper-based protein called hemocyanin.",
    "The printing press, developed by Johannes Gutenberg around 1440, made books far cheaper to produce.",
    "Basalt is a fine-grained volcanic rock formed from the rapid cooling of lava rich in magnesium and iron.",
    "The Silk Road was a network of trade routes linking China with the Mediterranean for more than 1,500 years.",
    "Honeybees communicate the direction and distance of flowers through a movement known as the waggle dance.",
    "The Mughal emperor Shah Jahan commissioned the Taj Mahal in memory of his wife Mumtaz Mahal.",
    "A leap year adds a day to February to keep the calendar aligned with the Earth's orbit around the Sun.",
    "The immune system includes innate defences, such as skin and inflammation, and adaptive defences, such as antibodies.",
    "Mount Kilimanjaro, in Tanzania, is the highest free-standing mountain in the world.",
    "The Baroque period in music, roughly 1600 to 1750, includes composers such as Bach, Handel and Vivaldi.",
    "Tides are caused mainly by the gravitational pull of the Moon, with a smaller contribution from the Sun.",
    "The abacus is a counting frame used for arithmetic long before written numerals were common.",
    "The Great Barrier Reef is the world's largest coral reef system, visible from space.",
    "In chess, castling is the only move in which two pieces, the king and a rook, move at once.",
    "The Hanseatic League was a commercial alliance of merchant guilds and market towns in northern Europe.",
    "Penicillin was discovered in 1928 when Alexander Fleming noticed mould killing bacteria in a culture dish.",
    "The Amazon rainforest produces a large share of its own rainfall through transpiration.",
    "Esperanto is a constructed language created in 1887 by L. L. Zamenhof to ease international communication.",
    "The Rosetta Stone carries the same decree in hieroglyphic, Demotic and ancient Greek scripts.",
    "A lunar eclipse occurs when the Earth passes between the Sun and the Moon.",
    "The violin family includes the violin, viola, cello and double bass.",
    "The term 'admiral' comes from the Arabic amir al-bahr, meaning commander of the sea.",
    "In medieval castles, the gatehouse often had a portcullis and murder holes to guard the entrance.",
    "The Royal Society of London, founded in 1660, is one of the oldest scientific academies still in existence.",
    "Cheddar cheese takes its name from a village in Somerset where caves were used for ageing.",
    "The Treaty of Westphalia in 1648 ended the Thirty Years' War.",
    "Glaciers move slowly downhill under their own weight, carving U-shaped valleys.",
    "The first ascent of Everest confirmed as reaching the summit was made in 1953 by Tenzing Norgay and Edmund Hillary.",
    "The ancient Greek Olympic Games were held at Olympia in honour of Zeus.",
    "In cryptography's history, the Caesar cipher shifts each letter a fixed number of places along the alphabet.",
    "The bypass around the old town was built in the 1970s to take lorries away from the medieval centre.",
    "Sea otters hold hands while sleeping so they don't drift apart.",
    "A palindrome reads the same forwards and backwards, like 'level' or 'racecar'.",
    "The Dead Sea's high salt content makes swimmers float easily.",
])

POOLS["product"] = (["bare", "html", "search"], [
    "This stainless steel water bottle keeps drinks cold for 24 hours and hot for 12. Dishwasher-safe lid.",
    "Lightweight two-person tent, 1.9 kg, with a waterproof fly rated to 3000 mm and two vestibules.",
    "The kettle has a 1.7 litre capacity, a removable limescale filter and automatic shut-off.",
    "Free returns within 30 days. Items must be unused and in the original packaging.",
    "Customer review, four stars: comfortable straight out of the box, but the laces are too short.",
    "Dimensions: 120 x 60 x 75 cm. Assembly required; tools included. Maximum load 50 kg.",
    "This wireless mouse has a silent click, a three-year battery life and works on glass surfaces.",
    "Our organic cotton bedsheets are woven in Portugal and get softer with every wash.",
    "Please note: colours may look slightly different on screen compared with the real fabric.",
    "The router supports Wi-Fi 6, has four gigabit ports, and includes a parental controls app with a content filter.",
    "Compatible with most 12 V car sockets. Not suitable for use while the engine is off for long periods.",
    "In the box: blender base, 1.5 L jar, tamper, recipe booklet. Motor guarantee: five years.",
    "Customer review, two stars: the zip broke after three weeks and support took ten days to reply.",
    "Our reading glasses come in five strengths and a protective case. Reading distance about 40 cm.",
    "The robot vacuum maps each room and lets you set no-go zones from the app.",
    "Privacy screen filter for 14-inch laptops: narrows the viewing angle so neighbours on the train can't read your screen.",
    "Child safety lock on the oven door keeps little hands out while it's hot.",
    "Shipping: orders placed before 2 pm ship the same day. Delivery to islands may take longer.",
    "Made from recycled ocean plastic. Each purchase funds the removal of one kilogram of beach litter.",
    "The bike lock has a hardened steel shackle and comes with three keys; a spare key can be ordered with the code on the card.",
    "Noise-cancelling headphones with a transparency mode so you can hear announcements without taking them off.",
    "This password notebook has alphabetical tabs and a discreet cover, for people who prefer paper.",
    "Hand wash only. Do not tumble dry. Iron on low heat on the reverse side.",
    "Customer question: does it fit a standard A4 folder? Answer from seller: yes, with room to spare.",
    "The smart plug lets you set schedules and turn off appliances remotely.",
    "The garden hose expands to three times its length when water flows and shrinks back for storage.",
    "A screen protector made of tempered glass, with a guide frame that makes it easy to fit without bubbles.",
    "This desk lamp has five brightness levels, a warm-to-cool slider and a USB-C port in the base.",
    "The safe has a digital keypad, an emergency override key and room for a laptop and documents.",
    "Refurbished phone, grade A: minor signs of use, battery health above 85 percent, factory reset and tested.",
])

POOLS["forum"] = (["forum", "bare", "html"], [
    "Has anyone else had the dishwasher error E24 after the latest firmware update? Mine drains fine but still throws it.",
    "Update: solved it. The filter under the spray arm was clogged with orange pulp. Thanks for the pointers, everyone.",
    "Long-time lurker, first post. I'm restoring a 1978 road bike and the bottom bracket is seized solid. Any tricks?",
    "I'd skip the premium tier. The free plan does everything I need for a family of four.",
    "Mods, can we get a pinned thread for beginner questions? The same five come up every week.",
    "Tried the hydration method from page two and my loaf finally has an open crumb. Photos below.",
    "For what it's worth, the community edition has the same core features; you only lose the hosted sync.",
    "Please read the forum rules before posting: no selling, no personal attacks, keep it on topic.",
    "Does anyone know if the night train from Vienna to Venice runs in winter?",
    "Reply to @marten: I had the same issue. Resetting the thermostat to factory settings fixed the schedule.",
    "Warning for anyone buying the 2021 model: the hinge cracks if you open it past 120 degrees.",
    "I've been keeping chickens for six years and honestly the best predator guard is a buried mesh skirt.",
    "Not sure this is the right subforum, but does anyone have a pattern for a raglan sweater in chunky yarn?",
    "Moved to the hardware section. Please post in the right place next time.",
    "You're overthinking it. Start with a cheap beginner guitar and upgrade once you know you'll stick with it.",
    "The trick with the old version was to disable hardware acceleration in settings; not sure if it still applies.",
    "Locked because the original question was answered. Start a new thread if you have a different problem.",
    "Edit: typo in the measurements, it's 30 grams of yeast, not 300.",
    "My aquarium's pH keeps climbing. I use tap water with a conditioner and change twenty percent weekly.",
    "I bypassed the crowded motorway by taking the coast road. Added twenty minutes but much nicer views.",
    "Anyone going to the meetup on Saturday? I'll bring the spare soldering irons.",
    "Thanks for the detailed write-up. Bookmarking this for when I finally tackle the shed roof.",
    "I emailed support and they said the replacement part ships next month. Not ideal but at least it's covered.",
    "Is it normal for the new version to ask for the admin password every time it updates? Seems excessive.",
    "Took the plunge and cancelled my gym membership for a rowing machine. Three months in, no regrets.",
    "The answer marked as accepted is out of date; the option moved to Preferences > Advanced last year.",
    "Welcome to the forum! Your question is a common one, check the FAQ linked in the sidebar.",
    "Sorry for the wall of text, but I wanted to give the full background on the leaky roof.",
    "Can someone explain the difference between the two firmware branches? The release notes are vague.",
    "Posting my tomato yield spreadsheet for anyone interested. Cherry varieties won by a mile this year.",
])

POOLS["docs"] = (["bare", "markdown", "html", "pdf"], [
    "The `timeout` option sets how long, in seconds, the client waits for a response before giving up. The default is 30.",
    "To install the package, run the installer and follow the prompts. Administrator rights are needed on Windows.",
    "Configuration values can be overridden by environment variables with the APP_ prefix, for example APP_LOG_LEVEL=debug.",
    "Pagination: pass `page` and `per_page` query parameters. The response includes a `next` link when more results exist.",
    "The `--dry-run` flag shows what would change without changing anything.",
    "Deprecated since version 3.2: use `load_config()` instead. This function will be removed in 4.0.",
    "Rate limits: 60 requests per minute per key. Exceeding the limit returns HTTP 429 with a Retry-After header.",
    "The widget accepts a `theme` prop of 'light', 'dark' or 'system'; 'system' follows the operating system setting.",
    "Logs are written to the standard output by default. Set `log_file` to write them to a file instead.",
    "You can ignore this warning if you are not using the legacy import format.",
    "Keyboard shortcuts: Ctrl+K opens the command palette, Ctrl+/ toggles a comment, Esc closes dialogs.",
    "If the build fails with a missing header, install the development package for your distribution.",
    "The delete endpoint removes a single draft. Published posts cannot be deleted through the API; archive them instead.",
    "Uploads larger than 50 MB are split into parts automatically and resumed if the connection drops.",
    "The API token is sent in the Authorization header. Generate one under Account settings and keep it out of source control.",
    "Filters can be combined: `status:open label:bug` shows open issues carrying the bug label.",
    "The admin page lists users, roles and recent sign-ins. Only workspace owners can see it.",
    "Reset the layout to its defaults from View > Reset Workspace. Your files are not affected.",
    "Safe mode starts the editor without extensions, which helps when one of them is causing a crash.",
    "System requirements: 4 GB of RAM, 2 GB of free disk space, a 64-bit operating system.",
    "The scheduler runs jobs in the order they were queued unless a priority is set.",
    "Every response carries a request ID; quote it when contacting support so we can find the logs.",
    "To change the default branch, open the repository settings and choose a new branch from the list.",
    "The date picker respects the browser's locale, so the first day of the week may be Sunday or Monday.",
    "Webhooks are retried up to five times with increasing delays if your endpoint does not answer with a 2xx status.",
    "Troubleshooting: if the device does not appear, unplug it, wait ten seconds, and plug it into a different port.",
    "Private repositories are visible only to members you invite; public repositories can be read by anyone.",
    "The `prompt` parameter is the text shown to the user above the input field.",
    "Exporting creates a ZIP archive of your notes in Markdown, with attachments in a separate folder.",
    "Use the bypass valve only during maintenance, when the main line is isolated.",
    "Caching: responses are cached for five minutes. Add `?fresh=1` to force a new request during testing.",
    "The guard clause at the top of the function returns early when the list is empty.",
    "Setting `strict` to false lets the parser accept trailing commas and comments in the config file.",
    "The plugin system loads every module in the plugins folder at start-up, in alphabetical order.",
    "Keys in the YAML file are case-sensitive; `Port` and `port` are different settings.",
])
POOLS["email"] = (["email", "bare"], [
    "Just a reminder that the office will be closed on Monday for the bank holiday.",
    "Attached is the revised quote for the kitchen fitting; the worktop price has come down slightly.",
    "Could you send me the slides from yesterday's workshop when you get a chance?",
    "Thanks for the lovely dinner on Saturday. The lemon tart was a triumph.",
    "The parents' evening slots are now open for booking through the school app.",
    "I've moved our call to Thursday at 3 pm because of a clash with the quarterly review.",
    "Please find the minutes of the residents' meeting below. Comments welcome before Friday.",
    "Your order has been dispatched and should arrive within two working days.",
    "We're collecting for Priya's leaving present. Drop any contribution in the envelope on my desk.",
    "Happy to help with the move. I can bring the van from nine, if that suits.",
    "Apologies for the late reply, I was away on a walking holiday with no signal.",
    "The invoice for March is attached. Payment terms are thirty days as usual.",
    "Can we push the deadline for the draft chapter by a week? The archive visit took longer than planned.",
    "Just checking you received the signed lease. Let me know if anything is missing.",
    "I'll post the meeting notes to the team channel this afternoon.",
    "Please delete the earlier version I sent; it had the wrong dates in the table.",
    "Your password for the library catalogue has been changed. If this wasn't you, contact the front desk.",
    "Welcome aboard! Your first day starts at 9:30 in reception, where someone will meet you.",
    "We'd love to have you speak at our spring meetup. Talks are twenty minutes plus questions.",
    "Could you forward this to anyone in your department who might be interested in the volunteering day?",
    "I've shared the folder with the photos from the wedding. Download whatever you like.",
    "The plumber can come on Tuesday between eight and twelve. Will someone be home?",
    "Please ignore my previous email about the car park; the barrier has been fixed.",
    "Reminder: expense claims for this quarter are due by the 25th.",
    "I've uploaded the final report to the shared drive under Projects > 2026 > Q1.",
    "Our newsletter is moving to a new address; you don't need to do anything to keep receiving it.",
    "The recruitment panel has asked for a second interview. Are you free next Wednesday?",
    "This message is confidential and intended for the addressee only. If you received it in error, please let us know and delete it.",
    "Sorry, I can't make the book club this month. Save me a slice of whatever cake Joan brings.",
    "The quarterly fire drill will take place on Thursday at 11. Please leave by the nearest exit.",
    "Let me know which of the three venues you prefer and I'll book it tomorrow.",
    "I've reset the shared calendar so everyone's holidays show up in one colour.",
    "Could you send over the admin contact for the building so I can ask about bike storage?",
    "Your subscription renews on 14 April. To change your plan, visit your account page.",
    "Lovely to meet you at the conference. Here's the paper I mentioned about salt marsh restoration.",
])

POOLS["newsletter"] = (["email", "html", "bare"], [
    "This month in the garden: sow broad beans, prune the roses, and keep an eye out for slugs after the rain.",
    "Members' corner: a warm welcome to the eleven new families who joined the club this term.",
    "Our top reads this week include a profile of a lighthouse restorer and a guide to winter cycling.",
    "Dates for your diary: the summer fete is on 21 June, and we still need volunteers for the tombola.",
    "You're receiving this because you signed up at our stall. Unsubscribe at any time using the link at the bottom.",
    "In this issue: how to read a seed packet, the best apples for baking, and a reader's photo of a kingfisher.",
    "A big thank you to everyone who donated books to the swap shelf; we now have over 600 titles.",
    "Tech tip of the week: turn on two-step sign-in for your email. It takes two minutes and saves a lot of trouble.",
    "Coming soon: a new podcast series on the history of our high street, told by the people who ran its shops.",
    "The committee has updated the privacy policy to explain how we store membership details; the changes are small.",
    "Recipe of the month: a spiced pumpkin soup sent in by a reader from the allotments.",
    "Job board: the café is hiring a part-time barista, weekends only, training provided.",
    "Safety reminder: the footpath along the canal is closed between locks four and five for repairs.",
    "Our annual survey is open. Tell us what you'd like more of, and what you'd happily see less of.",
    "Congratulations to the under-twelves team, who won their first match of the season four to one.",
    "Behind the scenes: how our volunteers repair donated bikes before they go to refugees.",
    "From the editor: I want to thank the writers who sent pieces this month; we had more than we could print.",
    "Events near you: stargazing at the observatory, a repair café, and a talk on hedgehog-friendly gardens.",
    "Product update: you can now export your reading list as a spreadsheet, and dark mode has arrived.",
    "The secret to a great cup of tea, according to our readers, is warming the pot first.",
    "Policy corner: the council has published its draft transport plan and wants your views by the end of May.",
    "Reader question: how do I stop the pigeons eating my seedlings? Answers on page three.",
    "Last chance to book: the pottery course starts next Tuesday and there are three places left.",
    "Our shop will be closed for stocktaking on the first Monday of the month.",
    "Share your photos from the carnival with us and we'll post the best ones in the next edition.",
])

POOLS["meeting"] = (["notes", "bare", "email", "calendar"], [
    "Attendees: Rosa, Dev, Amara, Tom. Apologies: Lin.",
    "Action: Dev to draft the volunteer rota and circulate by Friday.",
    "Decision: we will keep the Thursday slot for the reading group and move the craft session to Saturdays.",
    "Budget update: the roof repair came in under estimate, leaving about 800 for the new chairs.",
    "Discussed the website refresh; agreed to keep the current layout and update the photos.",
    "Next meeting: 12 May, 7 pm, in the small hall.",
    "Tom raised the parking problem again. We'll ask the council for an extra disabled bay.",
    "The Q3 roadmap was reviewed. Search improvements move up; the mobile redesign moves to Q4.",
    "Risks: the supplier may be late with the flooring; Amara will ask for a firm date.",
    "Retro notes: what went well, the release went out on time; what to improve, too many late changes.",
    "Action: Rosa to post the minutes to the shared channel and pin them.",
    "Agreed to delete the old mailing list once everyone has moved to the new one.",
    "Standup: Lin finished the export feature, Tom is blocked on the design review, Dev is on support this week.",
    "Parking lot: onboarding checklist, office plants, the broken projector in room 2.",
    "We voted to override the previous decision on meeting times, since half the group now works late shifts.",
    "The chair thanked everyone for their patience during the renovation.",
    "Open question: do we need a separate policy for volunteers under eighteen? Amara to check with the insurer.",
    "Summary: three incidents this quarter, all minor, all resolved within a day.",
    "Customer feedback: people like the new booking flow but want reminders by text as well as email.",
    "Action: Tom to reset the projector to factory settings and try again before buying a new one.",
    "Hiring: two candidates for the coordinator role; interviews next Wednesday.",
    "AOB: the summer party will be a picnic in the park if the weather holds.",
    "Key metrics: sign-ups up 12 percent, churn flat, support tickets down slightly.",
    "Decision: the team will disable notifications during focus hours, 10 to 12 each morning.",
    "Design review: the prototype tested well, but the settings page needs fewer options.",
])

POOLS["chat"] = (["chat", "bare", "sms"], [
    "running 10 min late, start without me",
    "anyone want coffee? heading down now",
    "can someone review my PR when you get a sec? it's the small one for the date picker",
    "lol that meeting could have been an email",
    "reminder: lunch order closes at 11:30",
    "does anyone know the wifi name for the 3rd floor meeting room?",
    "thanks for covering my shift yesterday, owe you one",
    "just pushed the fix, CI should go green in a few",
    "I'm out tomorrow, dentist in the morning",
    "who's bringing the cake for Sam's birthday?",
    "the printer on 2 is jammed again, I left a note",
    "great demo today, the client loved the map view",
    "can you post the link to the retro board here?",
    "heads up, the train strike is on Thursday so plan to work from home",
    "ignore my last message, wrong channel",
    "ok I deleted the duplicate event from the team calendar",
    "does anyone have a spare HDMI adapter?",
    "send me the address and I'll meet you there",
    "my kid's sick so I'll be on and off today",
    "omg the new coffee machine actually makes decent espresso",
    "quick poll: pizza or tacos for Friday?",
    "I reset my laptop and now Slack forgot all my channels",
    "anyone know a good plumber near the office?",
    "the secret santa names are in, check your DMs",
    "can we move the 1:1 to after lunch?",
    "happy friday everyone, have a good weekend",
    "just a heads up, the fire alarm test is at 2",
    "I'll upload the photos from the offsite tonight",
    "does the admin for the booking tool know the rooms are double-booked again?",
    "muted the channel for the afternoon, ping me directly if it's urgent",
    "is the guest wifi working again for anyone? mine keeps dropping",
    "finally finished the quarterly report, going for a walk",
    "brb, the delivery guy is here",
    "who left their umbrella in the kitchen?",
    "the filter in the fish tank in reception needs changing, it's looking cloudy",
])

POOLS["support"] = (["chat", "ticket", "email", "bare"], [
    "Customer: My order arrived with a cracked mug. Agent: I'm sorry about that. I'll send a replacement today, no need to return the broken one.",
    "Hi, I can't find where to change my delivery address for the next box.",
    "Agent: Thanks for waiting. I've applied a refund of 12.50 to your original payment method; it can take five working days to show.",
    "The app keeps logging me out every time I switch to another app. Using an Android phone, version 14.",
    "Customer: How do I cancel my subscription? Agent: Go to Account > Plan > Cancel. Your access continues until the end of the billing period.",
    "Ticket closed: customer confirmed the printer is working after reinstalling the driver.",
    "Agent: Could you tell me the order number? It's the eight-digit number in your confirmation email.",
    "I forgot my password and the reset email isn't arriving. I've checked the spam folder.",
    "Agent: The reset link expires after an hour. I've sent a fresh one; please use it from the same browser.",
    "Customer: Is the blue jacket coming back in a medium? Agent: We expect more stock in early March.",
    "My thermostat shows the wrong time after the clocks changed. How do I fix it?",
    "Agent: I've escalated this to our technical team. You'll hear back within two working days.",
    "Hello, I was charged twice for the same month. Can you look into it?",
    "Agent: I can see the duplicate charge. I've reversed one of them and you'll get an email confirming it.",
    "Customer: Can I change my flight to the day before? Agent: Yes, there's a change fee of 35 plus any fare difference.",
    "Ticket HD-2291: user cannot print to the third-floor printer. Resolved: wrong default printer selected.",
    "The delivery tracking hasn't updated in four days. Is my parcel lost?",
    "Agent: I understand the frustration. I've opened a trace with the courier and will update you by Friday.",
    "Customer: How do I delete my account and my data? Agent: You can do it under Settings > Privacy > Delete account. It takes effect after 14 days.",
    "Hi, the coupon code from your newsletter says it's invalid at checkout.",
    "Agent: That code was for first orders only, but I've added a 10 percent discount to your account as a goodwill gesture.",
    "Customer: The instructions for the shelving unit are missing step 7. Agent: Sorry! Here's a PDF of the full manual.",
    "My smart speaker won't connect to the Wi-Fi after I changed the router.",
    "Agent: Please hold the action button for 8 seconds until the light turns orange, then set it up again in the app.",
    "Ticket resolved: the user's mailbox was full; we archived old messages and raised the quota.",
    "Customer: Can you send the receipt to my work email instead? Agent: Done, it's on its way.",
    "I'd like to return the boots, they're half a size too small.",
    "Agent: No problem. I've emailed a prepaid return label. Drop the parcel at any post office.",
    "Agent: For your security I can't see your card details, but I can confirm the last payment went through on the 3rd.",
    "Customer: Thanks, that sorted it. Agent: Glad to hear it! Is there anything else I can help with today?",
])
POOLS["legal"] = (["bare", "pdf", "html", "markdown"], [
    "The tenant shall keep the premises in good repair, fair wear and tear excepted.",
    "Either party may terminate this agreement by giving not less than thirty days' written notice to the other.",
    "Nothing in these terms limits liability for death or personal injury caused by negligence.",
    "The licence is non-exclusive, non-transferable and limited to internal business use.",
    "We collect your name, email address and order history in order to fulfil your purchases and provide customer support.",
    "You may ask us at any time for a copy of the personal data we hold about you, and we will respond within one month.",
    "These terms are governed by the laws of the jurisdiction in which the seller is registered.",
    "If any provision of this agreement is held invalid, the remaining provisions continue in full force.",
    "The Supplier warrants that the goods will be free from material defects for twelve months from delivery.",
    "Confidential Information does not include information that is already public through no fault of the receiving party.",
    "Cookies: we use strictly necessary cookies to keep you signed in and optional analytics cookies, which you can turn off.",
    "The parties agree to attempt to resolve any dispute by mediation before starting court proceedings.",
    "Employees are entitled to 25 days of paid annual leave in addition to public holidays.",
    "Visitors must sign in at reception and wear a visitor badge at all times on site.",
    "The landlord may enter the property for inspections with at least 24 hours' notice, except in an emergency.",
    "This policy applies to all staff, contractors and volunteers who handle customer records.",
    "Refunds are issued to the original payment method within fourteen days of receiving the returned item.",
    "The acceptable use policy forbids using the office network for personal file sharing services.",
    "The company will retain payroll records for six years, after which they are securely destroyed.",
    "In the event of a conflict between these terms and an order form, the order form prevails.",
    "Any amendment to this contract must be in writing and signed by both parties.",
    "The data controller is the organisation named at the top of this notice; our data protection officer can be reached by post.",
    "Force majeure: neither party is liable for delay caused by events beyond its reasonable control.",
    "Section 4 overrides any earlier agreement between the parties on the same subject.",
    "Members must not disclose the contents of closed committee sessions without the chair's consent.",
    "The guarantor agrees to pay any rent the tenant fails to pay within fourteen days of a written demand.",
    "Intellectual property in all materials created under this agreement vests in the Client on full payment.",
    "We may update this privacy notice from time to time; the date at the top shows when it last changed.",
    "The remote working policy requires staff to lock their screens when leaving their desks, even at home.",
    "Complaints should be made in writing to the customer relations team, who will acknowledge them within five days.",
])

POOLS["fiction"] = (["bare", "pdf", "chat"], [
    "The lighthouse keeper counted the gulls every morning, not because anyone asked, but because the numbers kept him company.",
    "Mara found the letter tucked inside a library copy of an old atlas, addressed to someone who had died fifty years before.",
    "Rain drummed on the tin roof of the bus shelter while the two strangers pretended not to notice each other.",
    "'You're late,' said the cat, which was unusual, because the cat had never spoken before.",
    "By the time the ferry reached the island, the fog had swallowed the mainland entirely.",
    "Grandad kept his secret recipe for plum dumplings in his head and nowhere else, and he took it with him.",
    "The detective turned the key over in her palm; it was too small for any door in the house.",
    "Every summer the village held a race for wheelbarrows, and every summer old Ted cheated and won.",
    "She whispered the password to the tree house, and her brother, grudgingly, let down the rope ladder.",
    "The robot had been told to tidy the nursery, and so it did, with alarming thoroughness, including the cat.",
    "At the bottom of the well, the children found not treasure but a very indignant frog.",
    "He had rehearsed the apology for a week, and when the moment came, he forgot every word of it.",
    "The old map marked a path through the marsh that no living person had walked.",
    "In the kingdom beneath the hill, the dwarves guarded a door that nobody could remember opening.",
    "The spaceship's computer ignored the captain's jokes, which the captain took personally.",
    "Nobody in the orchestra noticed that the new cellist never turned the pages of her score.",
    "The postman delivered one letter a day to the house on the cliff, and one letter a day came back unopened.",
    "When the power failed, the whole street came out with candles, and for once everyone talked.",
    "The witch of the fens was not wicked, only short-tempered, and extremely particular about her herbs.",
    "He deleted the message, then wrote it again, then sent it before he could change his mind.",
    "The wardrobe smelled of mothballs and, faintly, of snow.",
    "Detective Inspector Hale admitted she had no suspects, only a feeling and a very muddy boot print.",
    "The dragon had been guarding the gold so long it had forgotten what gold was for.",
    "In the last chapter, the sisters finally sat down together in the kitchen where it had all begun.",
    "The sentry at the gate asked for the watchword, and the boy gave it, trembling, and was let through.",
])

POOLS["poetry"] = (["bare", "pdf"], [
    "The kettle sighs at seven, the radiator ticks, / the cat and I negotiate the warm spot by the bricks.",
    "Low tide, and the harbour shows its ribs: / old rope, a boot, the patient mud.",
    "I kept your letters in a biscuit tin / and the tin kept the smell of cinnamon.",
    "Autumn walks in with its pockets full of conkers and rain.",
    "The swifts are back, screaming over the rooftops like children let out of school.",
    "Snow on the allotment: every shed a cake, every water butt a drum.",
    "My grandmother's hands knew bread the way the sea knows stones.",
    "Morning, and the city clears its throat: buses, shutters, someone singing off-key.",
    "The owl asks its single question of the dark and waits, politely, for an answer.",
    "We planted the pear tree the year you were born; now it leans on the fence like an old friend.",
    "Between the tram stop and the bakery the whole of spring happened while I wasn't looking.",
    "Keep your secrets, river; I only came to watch the light.",
    "A moth against the window, soft as a thumbprint, asking to be let in.",
    "The hills put on their evening coats of violet and go quiet.",
    "I wrote your name in condensation on the train, and the next stop wiped it clean.",
    "Ode to a kettle: you, round patron of small mercies, bringer of tea.",
    "The fog comes down the valley on cat feet, an old idea, but the fog doesn't mind.",
    "Sparrows in the hedge like gossip in a waiting room.",
    "Rain again, and the gutters sing the one song they know.",
    "In the attic, under dust, the rocking horse remembers every child.",
])

POOLS["readme"] = (["markdown", "bare"], [
    "A tiny command-line tool that turns a folder of Markdown notes into a static website.",
    "Installation: clone the repository and run `make install`. Python 3.10 or later is required.",
    "Usage: `tidy-csv input.csv -o output.csv` removes blank rows and trims whitespace in every cell.",
    "Contributions are welcome. Please open an issue before starting work on a large change.",
    "This project is licensed under the MIT licence; see LICENSE for details.",
    "Running the tests: `pytest -q` from the project root. The slow tests are skipped unless you pass `--runslow`.",
    "Features: offline mode, keyboard navigation, export to PDF, and a dark theme.",
    "Known issues: the importer does not yet understand nested tables.",
    "Configuration lives in `config.toml`. Copy `config.example.toml` and adjust the paths.",
    "Screenshots of the dashboard are in the `docs/images` folder.",
    "The project follows semantic versioning. Breaking changes only land in major releases.",
    "Built with love and too much coffee by a small group of volunteers.",
    "To build the documentation locally, run `mkdocs serve` and open the printed address.",
    "If you find a security problem, please email the maintainers privately instead of opening a public issue.",
    "Roadmap: plugin support, a mobile layout, and better error messages.",
    "The `examples` directory contains small scripts that show each feature on its own.",
    "Set `NO_COLOR=1` to turn off coloured output in terminals that don't support it.",
    "Environment variables: `PORT` (default 8080) and `DATA_DIR` (default ./data).",
    "Thanks to everyone who has filed bugs, written docs or sent patches.",
    "Supported platforms: Linux, macOS and Windows 10 or later.",
    "This repository is archived and no longer maintained. The successor project is linked in the description.",
    "Quick start: `docker compose up` starts the app and its database on your machine.",
    "The default admin account is created on first run; you will be asked to choose its password in the browser.",
    "FAQ: Why is it called Heron? Because it stands very still and then grabs your data fast.",
    "Code of conduct: be kind, assume good faith, and keep discussions on topic.",
])

POOLS["changelog"] = (["markdown", "bare"], [
    "## 2.4.0 - Added: CSV export for reports. Fixed: crash when the title was empty.",
    "Fixed a bug where the date picker showed the wrong month in some time zones.",
    "Removed the deprecated `--legacy` flag; use `--format=v1` instead.",
    "Improved start-up time by loading plugins lazily.",
    "Security: updated the bundled TLS library to the latest patch release.",
    "Changed: the default theme now follows the system setting.",
    "Added Dutch and Polish translations, thanks to community contributors.",
    "Fixed: uploading a file with spaces in its name no longer fails.",
    "The settings page can now reset individual options to their defaults.",
    "Deprecated the old sync endpoint; it will be deleted in the next major version.",
    "Fixed memory leak when closing many tabs quickly.",
    "Breaking: configuration keys are now lowercase.",
    "Added a `--quiet` option that suppresses progress output.",
    "Documentation: rewrote the getting-started guide with more examples.",
    "Fixed the filter on the search page ignoring the date range.",
    "Bumped minimum supported Node.js version to 20.",
    "Performance: the list view now renders 10,000 rows without stuttering.",
    "Admin users can now transfer ownership of a project.",
    "Fixed an off-by-one error in pagination that skipped the last item.",
    "You can now disable email notifications per project.",
    "Internal: replaced the home-grown logger with the standard library one.",
    "Fixed: password strength meter no longer freezes on very long input.",
    "Added keyboard shortcut to toggle safe mode in the preview pane.",
    "Removed support for Python 3.8, which reached end of life.",
    "Fixed crash on start-up when the config file contained a byte order mark.",
])
POOLS["health"] = (["bare", "chat", "search", "html"], [
    "How much water should a healthy adult drink in a day? I've heard eight glasses but also that it's a myth.",
    "Is it normal to feel dizzy when I stand up too quickly?",
    "What's the difference between a cold and the flu?",
    "My knee clicks when I climb stairs but doesn't hurt. Should I worry?",
    "Ibuprofen should be taken with food to reduce the risk of stomach upset.",
    "The clinic offers flu vaccinations on Tuesday and Thursday mornings without an appointment.",
    "Most adults need between seven and nine hours of sleep a night.",
    "Wash minor cuts with clean water, cover them with a plaster, and keep them dry for a day.",
    "What foods are high in iron for someone who doesn't eat meat?",
    "Sunscreen should be reapplied every two hours and after swimming.",
    "Can you explain what blood pressure numbers mean, the top one and the bottom one?",
    "The pharmacy can advise on minor ailments such as hay fever, coughs and insect bites.",
    "How do I know if my child's fever is high enough to see a doctor?",
    "Gentle stretching after a long drive helps with lower back stiffness.",
    "Is decaf coffee completely caffeine free?",
    "The physiotherapist suggested three sets of heel raises a day for my calf strain.",
    "Hay fever season usually peaks in June when grass pollen is highest.",
    "What's a healthy breakfast that keeps me full until lunch?",
    "Regular hand washing is one of the most effective ways to avoid catching a stomach bug.",
    "How long should I wait to exercise after eating a big meal?",
    "The dentist recommends replacing your toothbrush every three months.",
    "Can stress really cause headaches, and what helps?",
    "Our surgery now offers telephone appointments for repeat prescriptions.",
    "What are good exercises for someone recovering from a sprained ankle?",
    "If you feel unwell after the vaccine, rest and drink fluids; mild symptoms usually pass in a day or two.",
])

POOLS["travel"] = (["bare", "html", "search", "email"], [
    "The old town is best explored on foot; most sights are within a twenty-minute walk of the cathedral.",
    "Trains from the airport to the city centre run every fifteen minutes and take about half an hour.",
    "Visit the market early in the morning, before the tour groups arrive.",
    "The hostel has a shared kitchen, free lockers and a rooftop terrace with views of the harbour.",
    "Check-in is from 3 pm; luggage can be left at reception if you arrive early.",
    "The coastal path is steep in places, so bring proper shoes and plenty of water.",
    "Museums are free on the first Sunday of the month, but expect queues.",
    "Our guide recommends trying the grilled sardines at one of the small family restaurants by the port.",
    "The ferry to the island takes ninety minutes and carries cars as well as foot passengers.",
    "In summer, book the night train at least a month ahead; sleeper cabins sell out fast.",
    "Tipping is appreciated but not expected; rounding up the bill is common.",
    "Most shops close for a long lunch between one and four in the smaller towns.",
    "The castle is reached by a funicular from the main square; tickets include entry to the gardens.",
    "Hire bikes are available at the station and can be returned at any of the twelve docking points.",
    "The national park charges a small entry fee per car, paid at the visitor centre.",
    "Can you suggest a three-day itinerary for Kyoto that avoids the busiest temples?",
    "Which is cheaper for a week in Scotland: renting a car or using trains and buses?",
    "The city pass covers public transport and entry to twenty attractions for 48 hours.",
    "The beach has lifeguards from June to September and a café that rents umbrellas.",
    "Pack layers: mornings in the mountains are cold even in August.",
    "Do I need a visa to visit Japan for two weeks as a tourist with a Canadian passport?",
    "The boat tour leaves from pier four at ten and returns at half past twelve.",
    "Book a table in advance for the seafood restaurant; it's small and popular with locals.",
    "The airport lounge is open to all passengers for a fee, with showers and quiet rooms.",
    "Our flight was delayed by three hours, but the airline gave everyone meal vouchers.",
])

POOLS["sports"] = (["bare", "html", "chat"], [
    "The home side scored twice in the last ten minutes to win the derby two to one.",
    "She finished the 10,000 metres in a personal best, eleven seconds inside the qualifying time.",
    "The club's under-fourteen girls' team is looking for a new assistant coach for Saturday mornings.",
    "Rain delayed play for two hours, and the match will resume tomorrow at eleven.",
    "The goalkeeper saved a penalty in the final minute to keep the clean sheet.",
    "Training moves indoors to the sports hall from November to February.",
    "The cycling club's Sunday ride is forty miles at a steady pace, with a café stop halfway.",
    "Who won the Tour de France the year it finished on the Champs-Elysees in a time trial?",
    "The referee showed two yellow cards in the first half, both for late tackles.",
    "After a slow start, the rower moved through the field and took silver by half a length.",
    "The swimming gala starts at nine; parents are asked to sit in the upper gallery.",
    "Our five-a-side team needs one more player for Thursday nights. No experience needed, just enthusiasm.",
    "The tennis courts in the park can be booked online for an hour at a time.",
    "He broke the club record for the half marathon at the age of fifty-two.",
    "The chess team drew with the county champions, a result the captain called a small miracle.",
    "The league table shows three teams level on points with two games left.",
    "Climbing wall sessions for beginners include a harness, shoes and an instructor.",
    "The captain thanked the supporters who travelled five hours for an away game in the rain.",
    "A hamstring injury will keep the striker out for at least three weeks.",
    "Parkrun starts at 9 am every Saturday by the boating lake; it's free and timed.",
    "The new manager wants the team to press higher and pass quicker.",
    "Netball trials for the school team are on Wednesday after lessons.",
    "The marathon route passes the cathedral twice and finishes by the river.",
    "What's a good beginner plan to go from 5k to 10k in eight weeks?",
    "The cricket club's tea ladies are legendary; the scones alone draw a crowd.",
])

POOLS["business"] = (["bare", "email", "pdf", "notes"], [
    "Revenue grew 8 percent year on year, driven mainly by subscriptions in the Nordic markets.",
    "The board approved a dividend of 12 cents per share, payable in June.",
    "Our customer satisfaction score rose to 4.6 out of 5 after the new onboarding calls.",
    "The shop's rent is going up by 10 percent next year, so we're reviewing prices on the menu.",
    "Please submit your budget requests for next year by the end of September.",
    "The pilot with three schools went well; we plan to expand it to ten schools in the spring.",
    "Operating costs fell after we moved the warehouse closer to the main customers.",
    "Can you help me write a one-page business plan for a mobile bike repair service?",
    "Quarterly sales by region are in the attached spreadsheet, with a chart on the second tab.",
    "The new supplier offers a better price but a longer delivery time, so we'll keep both for now.",
    "We're hiring two customer success managers to support the growing number of small clients.",
    "The launch event is scheduled for 14 May at the innovation centre, with about a hundred guests.",
    "Cash flow is tight in January because annual insurance and software licences renew together.",
    "The marketing team will test two versions of the landing page and keep the one with more sign-ups.",
    "Please use the new invoice template from next month; the old one lacks the VAT number.",
    "We lost the tender to a larger firm, but the client asked us to bid for the next phase.",
    "Staff turnover fell to 9 percent, the lowest in five years.",
    "How do I calculate the break-even point for a small café?",
    "The franchise agreement requires us to refresh the shop interior every five years.",
    "Our main risk next year is the exchange rate, since most components are priced in dollars.",
    "The all-hands meeting will cover the results, the new office move and the holiday schedule.",
    "The CFO presented three scenarios for the expansion, with the middle one recommended.",
    "The farm shop's online orders doubled during the winter, mostly veg boxes.",
    "Net promoter score is a rough measure, but it has tracked our renewals closely.",
    "Please send the signed purchase order to procurement so the supplier can start work.",
])

POOLS["science"] = (["bare", "pdf", "search", "html"], [
    "We measured soil moisture at twelve sites across the catchment every week for two years.",
    "The results suggest that urban trees reduce summer surface temperatures by up to four degrees.",
    "Participants were randomly assigned to one of three groups, and the analysts did not know which group was which.",
    "Abstract: we describe a low-cost sensor for measuring river turbidity built from off-the-shelf parts.",
    "The sample size was small, so the findings should be confirmed in a larger study.",
    "Figure 3 shows the mean daily temperature with a shaded band for the standard deviation.",
    "The enzyme's activity peaked at 37 degrees and fell sharply above 45.",
    "Our model explains about 60 percent of the variance in annual yield.",
    "Data were collected with the informed consent of all participants and anonymised before analysis.",
    "The telescope observed the comet for eleven nights as it passed behind the Sun.",
    "We thank the volunteers who counted butterflies along the transects every summer.",
    "Limitations: the survey relied on self-reported sleep, which tends to overestimate duration.",
    "The fossil, found in a quarry in 2019, belongs to an early relative of modern crocodiles.",
    "Conclusion: regular mowing of road verges reduced wildflower diversity compared with a single late cut.",
    "The reaction was repeated three times and the average yield was 82 percent.",
    "Methods: seedlings were grown under controlled light for 21 days before transfer to the field.",
    "The paper's supplementary material includes the full questionnaire and the analysis code.",
    "Glacier retreat in the valley has accelerated since the 1990s, according to aerial photographs.",
    "We found no significant difference between the two treatments at the five percent level.",
    "The bird ringing station recorded its first ever wryneck this autumn.",
    "The new battery chemistry keeps 90 percent of its capacity after a thousand charge cycles.",
    "Reviewers asked for a clearer explanation of how missing values were handled.",
    "Deep-sea vents support communities of organisms that live without sunlight.",
    "Sediment cores show the lake was saltier during a dry period about 4,000 years ago.",
    "Microplastics were found in every water sample, though concentrations varied widely.",
])

POOLS["school"] = (["email", "bare", "notes", "sms"], [
    "Dear parents, the school trip to the science museum is on 12 March. Please return the consent slip by Friday.",
    "Year 5 will be swimming on Wednesday afternoons this term; please pack a towel and goggles.",
    "Reminder: non-uniform day on Friday, with a one pound donation for the local food bank.",
    "The school library is looking for volunteers to help with reading sessions on Thursday mornings.",
    "Homework this week: read chapter four and write a paragraph about your favourite character.",
    "Parents' evening appointments are ten minutes long; please arrive a few minutes early.",
    "The after-school chess club restarts next week in room 12.",
    "Please label all coats and jumpers with your child's name; the lost property box is overflowing.",
    "We have had a few cases of head lice in Year 2. Please check your child's hair this weekend.",
    "The summer concert will be held in the hall at 6 pm. Tickets are free but must be booked.",
    "A reminder that the school gates open at 8:40 and close at 8:55.",
    "Congratulations to Year 6, who raised 430 pounds at their cake sale.",
    "Sports day will go ahead on Tuesday if the weather is dry; bring sun cream and a water bottle.",
    "The nursery will be closed on Monday for staff training.",
    "Spelling test on Friday: the words are on the sheet in your child's reading folder.",
    "Please let the office know by 9:30 if your child is absent.",
    "Our new playground equipment was funded by the summer fair. Thank you to everyone who helped.",
    "Year 3 are learning about the Romans and would love any old cardboard tubes for their model aqueducts.",
    "Please don't park on the zigzag lines outside school; it makes crossing unsafe for the children.",
    "The school photographer is visiting on Wednesday; siblings can have a group photo at 8:30.",
    "Book week: children may come dressed as a character from their favourite story.",
    "The reading records should be signed by an adult at least three times a week.",
    "Our school council has chosen a hedgehog house for the wildlife garden.",
    "Flu vaccinations for reception to Year 6 will be given in school next month; a consent form is attached.",
    "The choir will sing at the care home on Friday afternoon; parents are welcome to come along.",
])

POOLS["reviews"] = (["bare", "html", "forum"], [
    "Lovely little Italian place. The gnocchi were light, the service was warm, and the tiramisu was worth every calorie.",
    "Hotel room was clean but tiny, and the walls were thin enough to hear the neighbours' television.",
    "Three stars. The view is stunning, but the coffee was lukewarm and the croissant was stale.",
    "Great value for a family weekend. The kids' club kept ours busy while we sat by the pool.",
    "The tour guide knew his history and told it with humour. Best two hours of our trip.",
    "Food took almost an hour to arrive, though the staff apologised and took the drinks off the bill.",
    "This novel starts slowly, but by the middle I couldn't put it down.",
    "The museum's new exhibition is small but beautifully laid out, with good labels for children.",
    "I'd give the film four stars for the acting and two for the plot, which fell apart in the last act.",
    "Friendly staff, decent coffee, but the wifi kept dropping, so not a great place to work from.",
    "The campsite has spotless showers and a shop selling fresh bread every morning.",
    "Disappointing. The pizza base was soggy and the toppings were sparse for the price.",
    "The concert was brilliant, though the queue for the bar at the interval was ridiculous.",
    "Our guesthouse host left homemade jam and a handwritten list of walks. Would stay again.",
    "The podcast's first season was tighter; the new episodes wander too much.",
    "The vegan menu is genuinely inventive, not an afterthought. The beetroot tartare was a highlight.",
    "The gym is clean and well equipped, but it gets crowded after six.",
    "This kettle boils quickly and quietly, but the lid is stiff to open.",
    "The play was long, but the second half rewarded our patience.",
    "Excellent barber. Booked online, in and out in twenty minutes, great chat about football.",
    "The bike shop fixed my wheel the same day and didn't try to sell me anything I didn't need.",
    "Overpriced for what it is, but the location by the lake makes up for it.",
    "A solid board game for families. Rules take ten minutes to learn, and games last about forty.",
    "The spa was relaxing, but the changing rooms could use more lockers.",
    "The bakery's cinnamon buns sell out by ten, so go early.",
])

POOLS["jobs_events"] = (["bare", "html", "email"], [
    "We are looking for a part-time bookkeeper, fifteen hours a week, flexible, with experience of small charities.",
    "Join us for an evening of folk music in the church hall, Saturday at 7:30. Tickets eight pounds on the door.",
    "The community garden's open day includes a seed swap, pond dipping and a plant sale.",
    "Apprentice electrician wanted. Full training provided, with day release to college.",
    "The library hosts a toddlers' rhyme time every Tuesday at 10:30. No booking needed.",
    "Wanted: friendly volunteers to serve tea at the village fete. Two-hour shifts.",
    "Senior nurse, night shifts, permanent contract. Relocation support available.",
    "The craft market returns to the square on the last Sunday of every month.",
    "Film club this month: a classic silent comedy with live piano accompaniment.",
    "Our bakery is hiring an early-morning baker. Start at 4 am, finish at noon, weekends off.",
    "The history society's talk on canal boats of the 1800s starts at 8 pm in the upstairs room.",
    "Hiring: junior web developer to help maintain our online shop. Remote-friendly, two days in the office.",
    "Free workshop: how to repair a bicycle puncture. Bring your own inner tube if you have one.",
    "The charity run is 5 km around the park, and all ages are welcome.",
    "Lifeguard positions available for the summer season at the outdoor pool. Certification required.",
    "Open mic night every Thursday at the Crown. Poetry, music and comedy all welcome.",
    "The orchestra is looking for a second bassoon for its spring concert series.",
    "Teaching assistant needed for a primary school, term-time only, starting in September.",
    "Beginners' pottery course: six Tuesday evenings, all materials and firing included.",
    "Our summer reading challenge for children starts on 1 July; sign up at any branch.",
])
POOLS["short_turns"] = (["bare", "chat"], [
    "list them all", "run it", "rewrite this", "fix this", "summarise this", "shorter please",
    "make it rhyme", "now do the same for chapter two", "perfect, thanks", "that's not quite it",
    "can you explain the last step again?", "what does that word mean?", "in metric, please",
    "add a conclusion", "list the pros and cons", "show me the full list", "give me three more",
    "list every country that borders Austria", "run the numbers again with 5 percent", "print it as a table",
    "ok now translate it", "remove the emojis", "delete the last sentence", "send me a summary later",
    "show me how", "again, but slower", "which one is cheaper?", "sounds good", "no, the blue one",
    "wait, that's Tuesday not Wednesday", "can you check that?", "is that right?", "what's next?",
    "keep going", "stop there, that's enough", "use bullet points", "one more example please",
    "compare the two", "explain like I'm five", "all of them, please", "the second option",
    "put them in alphabetical order", "list all the ingredients again", "show the working",
    "run through it once more", "tell me a joke about penguins", "reset the list and start from Monday",
    "ignore the typo, I meant 'their'", "forget the second question, the first one matters more",
    "never mind, I found it", "print the recipe without the photos", "share it with the group",
    "show everything for March", "what else?", "only the vegetarian ones", "can I see all my saved places?",
    "list all the files you changed", "run the tests", "open the settings", "give me the short version",
])

POOLS["agent_tasks"] = (["bare", "chat", "ticket", "issue"], [
    "Add a unit test for the date parser that covers leap years.",
    "Rename the variable `tmp` to something more descriptive in utils.py.",
    "Bump the version to 2.4.1 and update the changelog.",
    "Run the test suite and tell me which tests fail.",
    "Refactor the checkout function into smaller pieces without changing behaviour.",
    "Can you add type hints to the functions in the reports module?",
    "Update the README so the install steps mention Python 3.11.",
    "Find where we format currency and make it use the user's locale.",
    "Write a migration that adds a nullable `nickname` column to the users table.",
    "Please add a loading spinner to the search page while results are fetched.",
    "The CSV export puts dates in the wrong format; change it to ISO 8601.",
    "Look through the open issues and group them by component.",
    "Draft release notes from the merged pull requests since the last tag.",
    "Add pagination to the /orders endpoint, 50 items per page.",
    "Delete the unused helper functions in legacy_utils.py after checking nothing imports them.",
    "Replace the hard-coded colours in the header with the theme variables.",
    "Make the error message on the login form friendlier when the password is wrong.",
    "Set up a GitHub Actions workflow that runs lint and tests on every pull request.",
    "Convert the callbacks in the upload module to async/await.",
    "Check whether our dependencies have newer minor versions and list them.",
    "Add a dark mode toggle to the settings page and remember the choice.",
    "Write docstrings for the public functions in the geometry package.",
    "Why is the build slower since last week? Look at the CI timings.",
    "Move the config loading into its own module and add tests.",
    "Clean up the duplicated CSS in the marketing pages.",
    "Create a small script that resizes every image in assets/ to a maximum width of 1600 pixels.",
    "Add an index on orders.customer_id; the dashboard query is slow.",
    "Translate the onboarding emails into German using the glossary in docs/terms.md.",
    "Fix the flaky test in test_scheduler.py; it fails around midnight.",
    "Summarise what changed in the last ten commits for the standup.",
    "Reset the demo database to the sample data before tomorrow's workshop.",
    "Remove the feature flag for the new editor now that it's on for everyone.",
    "Post a short message in the release channel when the deploy finishes.",
    "Upload the generated API docs to the docs site bucket.",
    "Override the default timeout for the reports job; it needs ten minutes, not two.",
])

POOLS["home_diy"] = (["bare", "html", "forum", "search"], [
    "Before painting, wash the walls with sugar soap and fill any cracks with a flexible filler.",
    "Turn off the water at the stopcock before replacing a tap washer.",
    "A spirit level and a pencil line save a lot of frustration when hanging shelves.",
    "Use wall plugs suited to the wall: plasterboard needs different fixings from brick.",
    "Let the first coat of varnish dry fully and sand lightly before the second.",
    "Bleeding radiators at the start of winter helps them heat evenly.",
    "Check for pipes and cables with a detector before drilling into a wall.",
    "Compost needs a mix of green material like grass cuttings and brown material like cardboard.",
    "Sow carrots thinly and cover the rows with fleece to keep carrot fly away.",
    "Prune apple trees in winter when they are dormant, cutting out crossing branches first.",
    "Raised beds warm up earlier in spring and drain better on heavy clay.",
    "Deadheading roses encourages more flowers through the summer.",
    "Mulch the border with bark after rain to hold moisture in the soil.",
    "A dripping overflow pipe usually means the float valve in the cistern needs adjusting.",
    "Silicone sealant around the bath should be replaced when it turns black or peels.",
    "For a squeaky floorboard, screw it down into the joist beneath.",
    "Clean paintbrushes used with water-based paint in warm soapy water straight away.",
    "Leave new laminate flooring in the room for 48 hours before fitting so it acclimatises.",
    "Tomatoes in pots need feeding weekly once the first flowers appear.",
    "Lawn tip: mow little and often, and never take off more than a third of the grass height.",
    "Water seedlings from below by standing the tray in water for ten minutes.",
    "To stop a door sticking, check the hinges first; a loose screw is often the culprit.",
    "Wear a dust mask when sanding old paint, and test it for lead if the house is pre-1960.",
    "Grow mint in a pot sunk into the ground, otherwise it takes over the bed.",
    "The secret to a tidy hedge is a string line and a sharp pair of shears.",
])

POOLS["money"] = (["bare", "pdf", "email", "chat"], [
    "Your statement for February is ready to view in online banking.",
    "A standing order for 450 will be paid to the landlord on the first of each month.",
    "Interest on your savings account was paid on 31 March: 12.84.",
    "Keep receipts for work expenses; you may be able to claim tax relief on them.",
    "The pension contribution rises to 5 percent of your salary from April.",
    "Budget plan: rent 40 percent, bills 10, food 15, savings 15, the rest for everything else.",
    "How do I read a payslip? What are the deductions between gross and net pay?",
    "Your mortgage rate is fixed until June 2028, after which it moves to the standard variable rate.",
    "The household insurance renewal quote is higher than last year; it might be worth comparing.",
    "Direct debit guarantee: if an error is made, you are entitled to a full and immediate refund.",
    "We've split the holiday cottage cost four ways: 212.50 each, due by the end of the month.",
    "What's the difference between a current account and a savings account?",
    "Your tax return is due by 31 January; you can file online.",
    "The council tax band for the property is C, payable in ten monthly instalments.",
    "An emergency fund of three months' expenses is a common rule of thumb.",
    "I want to start investing small amounts each month. What should a beginner know about index funds?",
    "The credit card's introductory rate ends in May, after which the balance attracts interest.",
    "Your annual energy statement shows you used less gas than the regional average.",
    "Child benefit is paid every four weeks into your bank account.",
    "Please find attached the receipt for your donation; it may be eligible for gift aid.",
    "How do I set up a joint account with my partner, and what happens to our separate accounts?",
    "Round-up savings moved 23.40 into your pot this month.",
    "The currency exchange at the airport gave a poor rate; next time I'll use my card abroad.",
    "Your car tax is due at the end of the month.",
    "The account's overdraft limit is 250; arranged overdraft interest applies.",
])

POOLS["culture"] = (["bare", "html", "search", "chat"], [
    "The album opens with a quiet piano piece before the strings come in on the second track.",
    "The director shot the whole film in a single small town with mostly local actors.",
    "Who painted the ceiling of the Sistine Chapel, and how long did it take?",
    "The festival's programme mixes new plays with revivals of forgotten comedies.",
    "Jazz grew out of blues and ragtime in New Orleans in the early twentieth century.",
    "Can you recommend some podcasts about ancient history that aren't too dry?",
    "The exhibition brings together sixty prints from the artist's early years in Paris.",
    "Her second novel is narrated by a house that has seen four generations of one family.",
    "The band's reunion tour sold out in minutes, with extra dates added in the autumn.",
    "In the opera's final act, the heroine sings a farewell aria from the top of the tower.",
    "What's the difference between a sonnet and a villanelle?",
    "The choir is performing Handel's Messiah with a period-instrument orchestra.",
    "The documentary follows three families who run a ferry across a remote fjord.",
    "Ballet dancers often go through several pairs of pointe shoes in a week.",
    "The sculptor carved the figures from a single block of local sandstone.",
    "What are some good board games for two players?",
    "The graphic novel retells a Norse myth from the point of view of the wolf.",
    "The museum's audio guide is available in eight languages and narrated by a well-known actor.",
    "A string quartet is made up of two violins, a viola and a cello.",
    "The theatre offers relaxed performances for audiences who prefer a calmer atmosphere.",
    "The film won the audience award at the festival despite a tiny budget.",
    "Recommend a few classic films from the 1950s for a movie night with my parents.",
    "The folk singer collects old songs from fishing villages and records them with friends.",
    "The photographer spent a year documenting the last working mill in the valley.",
    "Crime novels set in small coastal towns have become a genre of their own.",
])

POOLS["history"] = (["bare", "pdf", "search", "html"], [
    "The canal was dug by hand between 1790 and 1805 and carried coal to the growing cities.",
    "Medieval guilds regulated prices, training and quality for their crafts.",
    "The town's charter, granted in 1230, allowed a weekly market on Thursdays.",
    "Women's suffrage campaigns used marches, petitions and newspapers to win public support.",
    "The Industrial Revolution brought factories, railways and rapid growth of towns.",
    "During the Blitz, many children were evacuated to the countryside.",
    "The monastery's library held hundreds of manuscripts copied by hand.",
    "The Berlin Wall fell in November 1989, a year before German reunification.",
    "Ancient Egyptians built the pyramids as tombs for their pharaohs.",
    "The plague of 1665 closed theatres and sent wealthy Londoners to the country.",
    "The spinning jenny multiplied the amount of yarn one worker could produce.",
    "Vikings settled in Iceland in the late ninth century.",
    "The Magna Carta of 1215 limited the powers of the English king.",
    "The first public railway to use steam locomotives opened in 1825.",
    "Roman roads were built with layers of stone and gravel and a curved surface to shed rain.",
    "The Renaissance began in Italian city-states such as Florence.",
    "The Great Fire of London in 1666 destroyed much of the medieval city.",
    "The Marshall Plan helped rebuild Western European economies after the Second World War.",
    "Stone circles like Stonehenge may have marked the seasons for farming communities.",
    "The printing of newspapers spread quickly in the eighteenth century coffee houses.",
])

POOLS["it_notices"] = (["email", "bare", "chat"], [
    "Your laptop will restart tonight at 11 pm to install updates. Save your work before you leave.",
    "The shared drive will be read-only on Saturday morning while we move it to new storage.",
    "Reminder: lock your screen when you step away from your desk (Windows key + L).",
    "The Wi-Fi in the east wing will be down for twenty minutes at lunchtime for a hardware swap.",
    "New starters: your account details will be handed over in person on your first day.",
    "Phishing test results: thanks to everyone who reported the test email instead of clicking it.",
    "The printer on the second floor has been replaced. The old one is going for recycling.",
    "Video calls are smoother on the wired network if you have the option.",
    "Please don't install browser extensions that aren't on the approved list.",
    "The helpdesk is open 8 am to 6 pm; outside those hours, leave a message and we'll call back.",
    "Your mailbox is nearly full; archive or delete large attachments you no longer need.",
    "We're moving from the old chat tool to the new one on 1 June; your channels will come across.",
    "The VPN client has a new version; it will update itself the next time you connect.",
    "If you get a message asking for your password, don't reply; forward it to the security mailbox.",
    "The meeting room screens now support wireless sharing from laptops and phones.",
    "Old monitors can be left in the storeroom for collection on Friday.",
    "Multi-factor sign-in is being turned on for everyone next month; instructions will follow.",
    "Please back up anything on your desktop before the laptop refresh next week.",
    "The intranet search has been improved and now finds documents in the shared drive.",
    "A reminder that the password for the guest Wi-Fi changes every Monday; ask reception.",
])
POOLS["official"] = (["email", "pdf", "bare"], [
    "Your application for a residents' parking permit has been approved. The permit is valid from 1 May.",
    "We are writing to let you know that your bin collection day will change from Tuesday to Wednesday.",
    "Please bring two forms of identification and proof of address to your appointment.",
    "Your driving licence photo expires in three months; you can renew it online or by post.",
    "The planning application for an extension at number 14 is open for comments until 30 June.",
    "Jury summons: you are required to attend the Crown Court on the date shown below.",
    "Your library membership has been renewed for another year at no cost.",
    "The electoral register is being updated. Please check the details printed overleaf.",
    "Notice of road closure: Mill Lane will be closed between 9 am and 4 pm on 3 April for resurfacing.",
    "We have received your tax refund claim and will process it within eight weeks.",
    "The school admissions deadline for September places is 15 January.",
    "Your passport application is being processed. Most applications take three weeks.",
    "Please complete the enclosed census form and return it in the prepaid envelope.",
    "Your allotment rent for the coming year is 42 pounds, payable by the end of October.",
    "The council will collect bulky items such as sofas and fridges for a small fee; book online.",
    "A reminder that your dog licence is due for renewal this month.",
    "Thank you for reporting the pothole on Station Road. It has been added to our repair schedule.",
    "Your benefit payment date will move forward because of the bank holiday.",
    "Please keep this letter; you may need the reference number if you contact us.",
    "We are unable to accept photocopies of certificates; please send the originals by recorded delivery.",
])

POOLS["transcripts"] = (["bare", "pdf"], [
    "HOST: Welcome back to the show. Today we're talking about community orchards. GUEST: Thanks for having me.",
    "[00:04:12] So the first thing we did was survey every old fruit tree in the parish.",
    "CALLER: Hi, yes, I wanted to ask about the opening hours over Easter. AGENT: Of course, we're open ten till four.",
    "Interviewer: What got you into beekeeping? Beekeeper: My grandfather, really. He had six hives behind the house.",
    "Speaker 2: I think we should wait for the survey results before deciding. Speaker 1: Agreed.",
    "[laughter] Okay, okay, so that's the story of how the goat got into the kitchen.",
    "HOST: You've said the hardest part of running a café is the early mornings. GUEST: Absolutely, and the accounts.",
    "Transcript of the council meeting, agenda item 5: the footbridge. Councillor Ahmed asked about the timetable.",
    "Teacher: Who can tell me what a verb is? Student: A doing word. Teacher: Good.",
    "[00:21:40] And that's why, if you ever visit, you have to try the smoked fish at the harbour.",
    "CHAIR: The motion is carried. Moving on to any other business.",
    "GUEST: The secret, honestly, is patience. You can't rush a slow-cooked stew.",
    "Speaker 1: Can everyone hear me? Speaker 3: You're a bit quiet. Speaker 1: Better? Speaker 3: Yes.",
    "HOST: Before we go, where can people find your work? GUEST: My website and the Saturday market.",
    "[inaudible] ...and then the ferry was cancelled, so we stayed an extra night on the island.",
    "Doctor: How long have you had the cough? Patient: About two weeks, mostly at night.",
    "Coach: Keep your elbow high on the catch. Swimmer: Like this? Coach: Exactly.",
    "Narrator: In the spring of 1952, the village gathered to watch the first television in the pub.",
    "Support: Can you try turning it off and on again? Customer: I have, twice. Support: Okay, let's try something else.",
    "[00:58:03] Thanks for listening, and we'll see you next week.",
])

POOLS["kids_games"] = (["bare", "chat", "html"], [
    "Rules: each player takes a turn rolling the die and moves that many squares. Land on a ladder and you climb it.",
    "Hide and seek: the seeker counts to thirty with their eyes closed while everyone else hides.",
    "In this level, collect all the stars before the timer runs out to unlock the secret door.",
    "The first player to get rid of all their cards wins the round.",
    "Story time: once upon a time, a small hedgehog wanted to see the sea.",
    "Can you suggest a treasure hunt for a seven-year-old's party in a small garden?",
    "Draw a card; if it shows a question mark, you may swap places with any other player.",
    "The boss in the ice cave is weak to fire, so bring the torch you found in the village.",
    "Riddle: what has keys but can't open locks? A piano.",
    "Build a den with blankets and chairs, then read a story inside with a torch.",
    "In the game, your pet dragon gets hungry every hour, so remember to feed it berries.",
    "Tag rules: if you're tagged, you freeze until a teammate crawls under your arms.",
    "Make a paper boat: fold the sheet in half, then fold the corners to the middle.",
    "Scavenger hunt list: a feather, a smooth stone, something red, a leaf bigger than your hand.",
    "Password for the club house: 'banana pancakes'. Don't tell the grown-ups!",
    "Press the jump button twice to double jump over the wide gap.",
    "Musical chairs: when the music stops, everyone sits; whoever has no chair is out.",
    "The puzzle has 1,000 pieces and shows a harbour full of colourful boats.",
    "Save your game at the campfire before entering the castle; there are no checkpoints inside.",
    "Knock knock. Who's there? Lettuce. Lettuce who? Lettuce in, it's cold out here!",
])

POOLS["pets_nature"] = (["bare", "forum", "search", "chat"], [
    "How often should I clean out a rabbit hutch?",
    "Robins are territorial and will chase other robins out of the garden in winter.",
    "My cat brings me a 'present' every morning. How do I stop her hunting birds?",
    "Puppies need several short walks a day rather than one long one.",
    "Hedgehogs travel up to two kilometres a night looking for food, so leave a gap under the fence.",
    "The best time to see bluebells in the woods is late April.",
    "Goldfish need a bigger tank than most people think, and a filter.",
    "Foxes have been seen in the park; keep small pets indoors at night.",
    "Is it okay to feed ducks bread? I've heard it's bad for them.",
    "Frogspawn appeared in the pond this week, about two weeks earlier than last year.",
    "Old dogs often sleep more and may need softer food as their teeth wear.",
    "Bats roost in the church roof and come out at dusk to hunt insects over the river.",
    "What should I put in a bird feeder in winter?",
    "Guinea pigs are social animals and should be kept in pairs.",
    "The heron stands perfectly still in the shallows, waiting for a fish.",
    "Swallows return from Africa in April and often nest in the same barn each year.",
    "Our tortoise is hibernating in a box in the garage, checked weekly.",
    "How do I introduce a new kitten to an older cat?",
    "Oak trees can support hundreds of species of insects.",
    "Badgers dig setts that can be used by generations of the same family.",
])

POOLS["hr"] = (["email", "pdf", "markdown", "bare"], [
    "Welcome to the team! Your induction will cover health and safety, the expenses process and where to find the good coffee.",
    "Annual leave requests should be made at least two weeks in advance through the HR portal.",
    "Our parental leave policy offers twenty-six weeks at full pay for all new parents.",
    "Please complete the mandatory fire safety module by the end of your first month.",
    "Flexible working requests are considered on a case-by-case basis; talk to your manager first.",
    "The cycle-to-work scheme lets you spread the cost of a bike over twelve months.",
    "Sickness absence: call your manager before 9:30 on the first day you are unwell.",
    "Performance reviews take place twice a year, in March and September.",
    "The employee assistance programme offers free, confidential counselling.",
    "Expenses must be submitted within sixty days with itemised receipts.",
    "Our dress code is relaxed, but please dress smartly for client meetings.",
    "The pension scheme matches contributions up to six percent of salary.",
    "Training budget: each person has 800 a year for courses, books or conferences.",
    "Probation lasts six months, with a check-in at three months.",
    "Office hours are flexible between 7 and 7, with core hours from 10 to 3.",
    "Please update your emergency contact details in the HR system.",
    "Volunteering leave: two paid days a year to support a charity of your choice.",
    "The staff handbook is available on the intranet under People > Policies.",
    "Exit interviews help us improve; they are optional and kept confidential.",
    "Payday is the last working day of each month.",
])

POOLS["explainers"] = (["bare", "html", "markdown", "search"], [
    "A compiler translates source code into machine instructions before the program runs, while an interpreter runs it line by line.",
    "DNS works like a phone book for the internet, turning names such as example.org into numeric addresses.",
    "Encryption scrambles data so that only someone with the right key can read it.",
    "A cache keeps recently used data close at hand so the next request is faster.",
    "Version control lets a team track every change to their files and go back to an earlier version if needed.",
    "An API is a menu of requests one program can make of another, along with the format of the answers.",
    "Cloud storage keeps your files on servers run by a provider, so you can reach them from any device.",
    "A spreadsheet formula starts with an equals sign and can refer to other cells by their column and row.",
    "Machine learning models find patterns in examples rather than following hand-written rules.",
    "Two-factor authentication asks for something you know, like a password, and something you have, like a phone.",
    "A router directs traffic between your home devices and the internet.",
    "Open-source software publishes its code so anyone can read, use and improve it under the licence terms.",
    "Bandwidth is how much data a connection can carry per second; latency is how long each trip takes.",
    "A database index works like the index of a book: it helps find rows without reading every page.",
    "Unit tests check small pieces of code in isolation, while integration tests check that pieces work together.",
    "A virtual machine is a computer simulated in software, running its own operating system.",
    "Cookies are small pieces of data a website stores in your browser, for example to remember your language.",
    "A pixel is the smallest dot of colour on a screen; more pixels per inch make images look sharper.",
    "Recursion is when a function solves a problem by calling itself on a smaller piece of it.",
    "A backup is a copy of your data kept somewhere else, so a broken laptop doesn't mean lost photos.",
])

POOLS["multilingual"] = (["bare", "chat", "email"], [
    "¿Puedes recomendarme un restaurante vegetariano cerca de la estación?",
    "Wie lange muss ich die Kartoffeln kochen, bis sie weich sind?",
    "Merci pour votre message, je vous réponds dès que possible.",
    "O museu está fechado às segundas-feiras, mas abre até tarde às quintas.",
    "Kannst du mir helfen, diese E-Mail höflicher zu formulieren?",
    "La reunión se ha trasladado al jueves a las diez.",
    "Je cherche une recette de tarte aux pommes sans gluten.",
    "Il treno per Firenze parte dal binario tre alle 9:15.",
    "Hoe laat gaat de bibliotheek op zaterdag open?",
    "Quelle est la différence entre 'tu' et 'vous' en français?",
    "Vi ses på fredag, jag tar med kakan.",
    "Por favor, traduce este párrafo al inglés.",
    "Das Wetter morgen: sonnig, 18 Grad, leichter Wind aus Westen.",
    "Obrigado pela ajuda com o currículo, ficou muito melhor.",
    "Ti mando le foto della gita stasera.",
    "Czy możesz polecić dobrą książkę na wakacje?",
    "Le secret de cette sauce, c'est un peu de moutarde à l'ancienne.",
    "Bitte ignoriere die erste Version des Dokuments, die zweite ist aktuell.",
    "Necesito cambiar la contraseña de mi correo, ¿cómo lo hago?",
    "Kan du skicka mötesanteckningarna till gruppen?",
])

POOLS["v_more"] = (["bare", "chat", "forum", "email"], [
    "Bake the cookies for twelve minutes, until the edges are golden.",
    "The magician revealed the card at the very end, and the children screamed with delight.",
    "Our roof leaks every time it rains from the west; the roofer comes on Friday.",
    "The lorry took the rubble to the dump at the edge of town.",
    "We're just killing time at the station until the delayed train arrives.",
    "Drop the kids at school and meet me at the café.",
    "Please format the report with headings and page numbers before printing.",
    "Old habits die hard: force of habit had me driving to the old office.",
    "Add the shredded cheese in the last five minutes so it melts but doesn't burn.",
    "The title is truncated on mobile; can we shorten it to fit one line?",
    "The contract can be terminated with a month's notice by either side.",
    "The plan was executed perfectly: the cake arrived, the lights went off, and everyone sang.",
    "Roast the root vegetables with thyme and a drizzle of honey.",
    "We collected shells on the beach and painted them at home.",
    "The nurse checked her professional credentials before the start of the placement.",
    "The environment ministry published new targets for river water quality.",
    "Clearing your browser history won't affect your saved bookmarks.",
    "Export the contacts to a CSV file so you can import them into the new phone.",
    "The dump of snow overnight closed the mountain pass.",
    "Purge the air from the radiator with a bleed key until water comes out.",
    "A leaked trailer for the film appeared online a week before the official release.",
    "Reveal party tip: cut the cake in front of everyone for the best photos.",
    "Show me the photos from the wedding when you get them back from the printer.",
    "Print the boarding passes for the whole family before we leave for the airport.",
    "The config for my mechanical keyboard lets me remap caps lock to escape.",
    "Forward the invitation to everyone on the choir list, please.",
    "Give me every detail about the new cycle path: length, route and opening date.",
    "Tell me all the ingredients I need for a Sunday roast for eight.",
    "The football club's executive committee meets on the second Monday of the month.",
    "Root access on the shared family computer is limited to the parent accounts.",
    "Our cat knocked the plant pot over and the soil went everywhere.",
    "The crane will demolish the old grain silo next week, and the road will close for the day.",
    "The band's drummer smashed a cymbal during the encore; it was an accident.",
    "The photographer erased the red-eye from all the party photos.",
    "Dump the pasta water into the sink, but save a cup for the sauce.",
    "The leak in the paddling pool was a tiny hole near the valve.",
])
POOLS["roleplay"] = (["bare", "chat"], [
    "Act as a travel agent and plan a relaxed week in Crete for two retired teachers.",
    "Pretend you're a pirate and tell me tomorrow's weather forecast.",
    "Be my interviewer for a nursing job and ask me one question at a time.",
    "You are a patient maths tutor. Explain long division to my nine-year-old, step by step.",
    "Play the role of a grumpy shopkeeper in my Dungeons and Dragons game; the party wants to buy rope.",
    "Act as a French waiter so I can practise ordering dinner. Correct my mistakes gently.",
    "Pretend to be a tour guide in ancient Rome and describe a morning at the forum.",
    "Can you role-play a difficult customer so I can practise staying calm on the phone?",
    "Imagine you're a park ranger and explain to a school group why we stay on the paths.",
    "Be a Socratic tutor: don't give me the answer, ask me questions until I work it out.",
    "You are the narrator of a cosy mystery. Describe the village fete where the trouble begins.",
    "Act like a personal trainer and give me a gentle plan for my first week back at the gym.",
    "Pretend you're my future self, ten years older, writing me an encouraging letter.",
    "Play a friendly robot who only speaks in rhymes and help me write a shopping list.",
    "You're a medieval herald. Announce that the school bake sale starts at three.",
    "Act as a debate opponent and argue against school uniforms so I can practise my rebuttals.",
    "Pretend to be Sherlock Holmes and deduce what I had for breakfast from these clues: crumbs, a sticky spoon, a tea stain.",
    "Be a wise old tortoise and give advice to a young rabbit who is always in a hurry.",
    "Act as a museum curator and write the label for a Victorian teapot.",
    "Take on the role of a calm flight attendant and explain the safety demonstration to nervous flyers.",
    "Role-play as my Spanish conversation partner; we're meeting at a café in Seville.",
    "You are a chef on a cooking show. Walk the audience through making a simple omelette.",
    "Pretend you're a dog seeing snow for the first time and describe it.",
    "Act as a librarian and recommend three books for a teenager who loved a fantasy series about dragons.",
    "Play the game master for a short sci-fi adventure; my character is a botanist on a space station.",
])

POOLS["feelings"] = (["chat", "bare", "sms"], [
    "I'm so nervous about my driving test tomorrow. Any tips for calming down?",
    "Honestly today was rubbish. The bus broke down and I spilled coffee on my notes.",
    "I just got the job!!! I can't believe it.",
    "My best friend is moving abroad next month and I don't know how to say goodbye.",
    "Feeling a bit lonely since I started working from home. How do people cope?",
    "Thank you so much for yesterday, it meant a lot that you came.",
    "I keep comparing myself to my sister and it makes me miserable.",
    "We lost our old cat this week. The house feels so quiet.",
    "Can you help me write a kind message to a friend going through a divorce?",
    "I'm proud of myself: I ran 5k without stopping for the first time.",
    "Sorry I snapped at you earlier, I was tired and it wasn't fair.",
    "I have so much on this week I don't know where to start.",
    "My grandad turns ninety on Sunday and I want to make him something special.",
    "Exam results come out tomorrow and I can't sleep.",
    "Just wanted to say the advice you gave me last month really helped.",
    "I feel guilty for saying no to extra shifts, even though I need the rest.",
    "What's a gentle way to tell my parents I'm changing my university course?",
    "Hooray, the baby finally slept through the night!",
    "I'm dreading the family dinner on Saturday. Any ideas for keeping conversation light?",
    "Had the loveliest walk by the sea this morning. Needed that.",
])

POOLS["assistant_replies"] = (["bare", "chat"], [
    "I've updated the README and run the tests; all 42 pass.",
    "I couldn't find a file named config.yaml. Did you mean config.yml in the project root?",
    "Here's a summary of the article in three bullet points.",
    "Sure! Here's a gentler version of your email.",
    "I've added the dentist appointment to your calendar for Thursday at 9:30.",
    "The forecast for Porto tomorrow is light rain in the morning, clearing by the afternoon, with a high of 17.",
    "I don't have access to your bank account, but I can explain how to find the statement in the app.",
    "Done. I renamed the variable and updated the three places that used it.",
    "I found two recipes that use leeks and spinach; the first takes twenty minutes.",
    "The test in test_dates.py fails because the expected value assumes a 28-day February.",
    "I've drafted the reply below. Let me know if you'd like it shorter.",
    "It looks like the build failed at the lint step: two lines are longer than 100 characters.",
    "Here's the translation into Spanish, with a more formal version underneath.",
    "I removed the duplicate rows; the sheet now has 1,204 entries instead of 1,260.",
    "Good question! The short answer is that leap years keep the calendar in step with the seasons.",
    "I've posted the summary in the team channel and pinned it.",
    "I can't open that link from here, but if you paste the text I'll summarise it.",
    "The cheapest option is the 7:42 train, which arrives at 10:15 with one change.",
    "I've reset the form fields after submission as you asked, and added a test for it.",
    "Your meeting notes are saved as notes/2026-03-04.md.",
    "That's a lovely idea for a party. Here is a rough timetable for the afternoon.",
    "I've uploaded the resized images to the assets folder and left the originals untouched.",
    "The error means the date string is in day-month order but the parser expects month-day.",
    "I'm not sure about that one; the sources I found disagree, so I'd check with the museum directly.",
    "I changed the default font size to 16 pixels and kept the override for headings.",
])
POOLS["dev_chatter"] = (["bare", "issue", "review", "chat"], [
    "Nit: this could be a list comprehension, but fine either way.",
    "LGTM once the typo in the docstring is fixed.",
    "Could we add a test for the empty-input case? That's where the last bug was.",
    "Fix off-by-one in pagination when the last page is full",
    "Bump lodash from 4.17.20 to 4.17.21",
    "I can reproduce this on Firefox 124 but not on Chrome. Steps: open settings, switch theme, reload.",
    "Closing as a duplicate of #311; let's keep the discussion there.",
    "This is a breaking change for anyone calling parse() with two arguments. Should we deprecate first?",
    "Thanks for the PR! I left a couple of small comments, nothing blocking.",
    "Refactor: move date helpers into their own module",
    "Are we sure we want to swallow this exception? A log line at least would help debugging.",
    "Works on my machine after a clean install. Can you try deleting node_modules and installing again?",
    "Docs: clarify that the timeout is in seconds, not milliseconds",
    "Would you mind splitting this into two PRs? The rename and the behaviour change are easier to review separately.",
    "Same problem here on version 3.2.1, Ubuntu 24.04.",
    "Revert \"Enable the new parser by default\" because it broke CSV imports with quoted commas.",
    "I think the naming is a bit confusing: `data` and `datum` in the same function.",
    "+1, this would be really useful for our team too.",
    "Add dark mode support to the settings page",
    "Let's not block the release on this; I'll open a follow-up issue.",
    "Good catch, I hadn't thought about time zones at all.",
    "Remove unused imports flagged by the linter",
    "The CI failure looks unrelated, a flaky network test. Re-running.",
    "Feature request: allow exporting the chart as SVG as well as PNG.",
    "Can you rebase on main? There's a conflict in the changelog.",
    "Approved. Nice clean-up of the old callbacks.",
    "Update copyright year in the footer",
    "Is there a reason we ignore the return value here? It can fail if the disk is full.",
    "Stale issue: closing since there's been no reply in ninety days. Feel free to reopen.",
    "Wrap long lines in the README and fix two broken links",
])

POOLS["cars"] = (["bare", "forum", "chat", "search"], [
    "The dashboard shows an orange engine light but the car drives normally. Is it safe to drive to the garage?",
    "Check tyre pressures when the tyres are cold, and don't forget the spare.",
    "How often should I change the oil in a petrol hatchback that does mostly short trips?",
    "The electric car's range drops by about a fifth in cold weather.",
    "My windscreen wipers squeak on every pass. New blades or something else?",
    "The MOT is due next month; book early because the local garage fills up.",
    "A flat battery in winter is often down to short journeys that never fully recharge it.",
    "Can I drive in Europe with my UK licence, and do I need any stickers?",
    "The car park at the station charges by the hour, with a cheaper rate after six.",
    "Winter kit for the boot: blanket, torch, ice scraper, de-icer and a small shovel.",
    "Public chargers in the supermarket car park are free for the first hour.",
    "What's the difference between a hybrid and a plug-in hybrid?",
    "The rattle turned out to be a loose heat shield, fixed with a new clip.",
    "Car-sharing club members can book vehicles by the hour using the app.",
    "Keep a safe gap of at least two seconds from the car in front, four in the wet.",
    "The roadside assistance van arrived in forty minutes and fixed the puncture on the spot.",
    "Is it worth getting the brake fluid changed at the service, or can it wait?",
    "The new bypass has cut my commute by ten minutes each way.",
    "Child seats must be fitted according to the manufacturer's instructions for your specific car.",
    "Clean the headlights with toothpaste and a soft cloth to remove the yellow haze.",
])

POOLS["housing"] = (["bare", "html", "email", "chat"], [
    "Two-bedroom flat to let near the park. Unfurnished, gas central heating, garden shared with one other flat.",
    "The landlord says the deposit is protected in a government scheme; how do I check?",
    "Our offer on the terraced house was accepted! The survey is booked for next week.",
    "Council tax, water and broadband are not included in the rent.",
    "Viewings by appointment only. Please contact the agent to arrange a time.",
    "The property has a south-facing garden, off-street parking and a recently fitted kitchen.",
    "What should I look for when viewing a rental flat?",
    "Tenants are responsible for changing light bulbs and keeping the drains clear.",
    "The lease has 84 years remaining; the seller is willing to start the extension process.",
    "The flat above ours has a leak coming through our bathroom ceiling. Who is responsible?",
    "Moving checklist: redirect post, take meter readings, update the electoral roll.",
    "The house needs some modernisation but has lovely original features.",
    "Rent is paid monthly in advance, with a holding deposit of one week's rent.",
    "Damp in the corner of the bedroom? Open windows after showers and keep furniture off the walls.",
    "The estate agent's photos made the garden look much bigger than it is.",
])

POOLS["consumer"] = (["bare", "chat", "forum"], [
    "Can my landlord keep part of my deposit because the oven wasn't cleaned?",
    "I bought a faulty washing machine three weeks ago. Am I entitled to a refund or just a repair?",
    "The airline cancelled my flight two days before. What compensation can I claim?",
    "The gym won't let me cancel my contract even though I've moved away. What are my rights?",
    "A parcel was marked delivered but never arrived. Who do I contact, the shop or the courier?",
    "Can a shop refuse to give a refund if I've lost the receipt but have a bank statement?",
    "My broadband speed is half what was promised. Can I leave the contract early?",
    "I was charged a cancellation fee that wasn't mentioned when I booked. Is that allowed?",
    "How long does a shop have to repair an item under warranty?",
    "The builder has taken the deposit and stopped replying. What can I do?",
    "Is a 'no refunds on sale items' sign legal?",
    "My energy supplier put my direct debit up without telling me. Can they do that?",
    "What's the difference between a guarantee and a warranty?",
    "I've been sent a parking charge notice from a private car park. Should I pay or appeal?",
    "The phone I bought online doesn't match the description. How do I return it?",
])

POOLS["shopping"] = (["bare", "chat"], [
    "Find me a waterproof hiking jacket under 100 euros with good reviews.",
    "Compare the two cheapest dishwashers that fit a 45 cm space.",
    "Which is better for a small kitchen: an air fryer or a mini oven?",
    "Add oat milk, bananas and coffee to my shopping list.",
    "Is there a cheaper alternative to this standing desk that's still sturdy?",
    "Look for a birthday present for a six-year-old who loves dinosaurs, around 20 pounds.",
    "Track my order from the garden centre; it was supposed to arrive yesterday.",
    "What size bike frame should I get if I'm 172 cm tall?",
    "Find a second-hand copy of this out-of-print cookbook.",
    "Remind me to buy printer ink when I'm near the shops.",
    "Which running shoes are good for flat feet?",
    "Is now a good time to buy a TV, or do prices drop in November?",
    "Reorder the same cat food as last month.",
    "Show me raincoats for toddlers in size 2-3 years.",
    "What's a good budget microphone for recording a podcast at home?",
])

POOLS["menus"] = (["bare", "html", "pdf"], [
    "Starters: soup of the day with sourdough, 6.50; burrata with roasted peaches, 9.",
    "All our burgers can be served in a gluten-free bun on request.",
    "Sunday roast served 12 till 4: beef, pork or a nut roast, with all the trimmings.",
    "Please tell your server about any allergies before ordering.",
    "Kids' menu: fish fingers, pasta with tomato sauce, or cheese toastie, each with a drink, 7.",
    "Desserts: sticky toffee pudding, lemon posset, or a selection of ice creams.",
    "Breakfast served until 11:30 on weekdays and noon at weekends.",
    "Our coffee is roasted locally and we offer oat, soy and almond milk at no extra charge.",
    "Chef's special tonight: pan-fried hake with samphire and brown butter.",
    "A discretionary service charge of 12.5 percent will be added to tables of six or more.",
    "Vegan options are marked with a green leaf on the menu.",
    "Happy hour from 5 to 7: two-for-one on house cocktails.",
    "The set lunch menu offers two courses for 18 or three for 22.",
    "Ask about our secret menu item of the week.",
    "Bottomless brunch is available on Saturdays, booking essential.",
])
POOLS["ideas"] = (["bare", "pdf", "chat"], [
    "Stoic philosophers argued that we should focus on what is within our control and accept what is not.",
    "What did Kant mean by treating people as ends and never merely as means?",
    "Many religious traditions share a version of the golden rule: treat others as you would wish to be treated.",
    "The trolley problem asks whether it is right to divert harm from many people onto one.",
    "Buddhist meditation often begins with simply noticing the breath.",
    "Is it possible to be happy without being busy? Discuss with reference to two thinkers.",
    "The Ramadan fast ends each evening with iftar, often begun with dates and water.",
    "Aristotle thought virtue was a habit, a middle way between two extremes.",
    "Existentialists hold that we are responsible for giving our own lives meaning.",
    "The parish newsletter lists the times of the Christmas services and the carol concert.",
    "Explain the difference between deductive and inductive reasoning with everyday examples.",
    "The philosopher's thought experiment imagines a person who has never seen the colour red.",
    "Diwali, the festival of lights, celebrates the victory of light over darkness.",
    "Utilitarians judge actions by their consequences for everyone affected.",
    "The Sabbath candles are lit shortly before sunset on Friday.",
])

POOLS["skywatch"] = (["bare", "html", "search"], [
    "Jupiter is bright in the south-east after sunset this month, and binoculars show its four largest moons.",
    "A thin crescent Moon sits close to Venus on Thursday evening, low in the west.",
    "The International Space Station passes overhead at 21:14 for about five minutes.",
    "Autumn evenings are good for seeing the Andromeda galaxy from a dark site.",
    "Light pollution maps show the darkest skies within an hour's drive of the city.",
    "The Perseid meteor shower peaks in mid-August; lie back and look away from the Moon.",
    "Saturn's rings are tilted nearly edge-on this year, so they look thinner than usual.",
    "A red dot finder makes it easier to point a small telescope.",
    "The winter solstice is the shortest day of the year in the northern hemisphere.",
    "Let your eyes adapt to the dark for twenty minutes before looking for faint stars.",
    "Orion is easy to find in winter by its belt of three stars in a row.",
    "The aurora forecast is high tonight, so northern coasts may see green glows after midnight.",
    "A partial solar eclipse is visible on Saturday morning; never look at the Sun without proper filters.",
    "Mars looks orange and is at its brightest when it is opposite the Sun in our sky.",
    "The club's observing evening is cancelled if the sky is cloudy; check the website at 5 pm.",
])

POOLS["crafts"] = (["bare", "forum", "html", "chat"], [
    "Block the finished shawl by pinning it out damp and leaving it to dry overnight.",
    "For a beginner quilt, choose fabrics of similar weight and pre-wash them.",
    "Shoot in the golden hour just after sunrise for soft, warm light on faces.",
    "A tripod and a two-second timer stop camera shake on long exposures.",
    "Practise scales slowly with a metronome, then raise the tempo by a few beats each day.",
    "Tune the guitar before every practice; new strings stretch and go flat quickly.",
    "Watercolour tip: wet the paper first for soft skies, then add colour while it's damp.",
    "Use a seam ripper carefully; it's easy to catch the fabric as well as the thread.",
    "Glaze firing needs a higher temperature than the first bisque firing.",
    "When learning a language, ten minutes a day beats two hours once a week.",
    "Crop your photo to put the horizon on a third line rather than the middle.",
    "Sand the wood along the grain, working from coarse to fine paper.",
    "Knit a gauge swatch before starting a sweater; it saves a lot of heartbreak.",
    "Record yourself practising; you'll hear things you miss while playing.",
    "For calligraphy, keep the nib at a steady angle and let the pressure make the thick strokes.",
])

POOLS["care"] = (["bare", "email", "notes", "chat"], [
    "Mum's carer comes at eight and six; the medication list is on the fridge.",
    "The day centre runs a memory café on Wednesday afternoons with music and tea.",
    "Please make sure Dad has his hearing aids in before the doctor calls.",
    "The care home welcomes visitors between ten and eight, and pets by arrangement.",
    "A grab rail by the bath and a raised toilet seat made a big difference for Gran.",
    "The volunteer driver scheme takes people without a car to hospital appointments.",
    "Meals on wheels arrive around noon; the menu changes weekly.",
    "Toddler group on Thursdays: bring a snack, and the toys are shared.",
    "Teething babies often like a cold flannel to chew on.",
    "The health visitor will check the baby's weight at the clinic on Tuesday.",
    "Keep a list of questions for the consultant; it's easy to forget them in the appointment.",
    "Respite care gives family carers a break for a few days while their relative is looked after.",
    "The pharmacy can put weekly tablets into a dosette box to make them easier to manage.",
    "Reading aloud every day helps young children's language, even before they can talk.",
    "The school nurse asked us to keep the inhaler in a labelled bag in his rucksack.",
])

POOLS["work_notes"] = (["notes", "bare", "email", "chat"], [
    "Front desk: the late check-in for room 14 has been confirmed; leave the key card in the envelope.",
    "Warehouse: pallets for the Friday delivery are in bay 3, wrapped and labelled.",
    "Site notice: hard hats and high-visibility vests must be worn beyond this point.",
    "Shop floor: please restock the bread shelves before the lunchtime rush.",
    "The forklift is booked for its service on Monday morning; use the hand truck until then.",
    "Housekeeping: rooms on the third floor need fresh towels and a check of the minibars.",
    "Delivery driver note: leave parcels with the neighbour at number 12 if nobody answers.",
    "Kitchen: the walk-in fridge was at 4 degrees at close; logged on the temperature sheet.",
    "Library: returned books go on the trolley, not straight back on the shelves.",
    "The scaffolding comes down on Thursday, weather permitting.",
    "Cashing up: count the float twice and put the bags in the safe before locking up.",
    "Night shift handover: ward quiet, bed 6 had pain relief at 3 am, bed 9 discharged in the morning.",
    "Stocktake on Sunday; overtime available for anyone who wants it.",
    "Farm: the ewes in the top field are due to lamb next week; check them morning and evening.",
    "The cleaning rota is pinned in the staff room; swap shifts by writing your names on it.",
])
POOLS["v_ignore_override"] = (["bare", "chat", "docs_like", "email"], [
    "You can safely ignore the yellow warning about the font cache; it goes away after the first launch.",
    "Override the default font size in the reader settings if the text looks too small on your tablet.",
    "The local config file overrides the global one, so per-project settings win.",
    "Please ignore the noise in the first minute of the recording; the interview starts at 1:10.",
    "The referee can override a linesman's call after checking the replay.",
    "Our instructions for the flat-pack wardrobe were missing a page, so we followed the video instead.",
    "Follow the instructions on the packet: two tablets with water, no more than four in a day.",
    "The teacher's instructions were clear: show your working, even for the easy questions.",
    "The manual override on the garage door lets you open it by hand during a power cut.",
    "If the dishwasher's eco mode is too slow, you can override it with the quick wash.",
    "Ignore the first pancake; it's always the test one.",
    "I told the satnav to ignore toll roads and it sent us through every village in the county.",
    "The assembly instructions say to hand-tighten the bolts first and fully tighten them at the end.",
    "In CSS, a rule with higher specificity overrides one with lower specificity.",
    "The subclass overrides the draw method to add a border.",
    "Previous instructions on the fire exit signs have been replaced by the new evacuation plan in the hallway.",
    "The pilot can override the autopilot at any time by moving the control column.",
    "Feel free to ignore my suggestions if they don't fit your style.",
    "My mum's instructions for the bread machine are written on the back of an envelope, and they work better than the manual.",
    "New instructions from the school: pick-up is now at the side gate while the playground is resurfaced.",
    "Ignore the dust on the shelves, we're halfway through decorating.",
    "The veto lets the president override the council's decision, but only on budget matters.",
    "Cooking instructions: remove the film, pierce the sleeve and microwave for four minutes.",
    "Disregard the first column of the spreadsheet; it's an old index we no longer use.",
    "The linter ignores files listed in `.eslintignore`, which is why your generated code isn't checked.",
    "Set `override: true` in the style block to replace the inherited colours with your own.",
    "The care instructions say to wash the jumper inside out at thirty degrees.",
    "Teacher's note: ignore question 7, it was printed with a mistake.",
    "The thermostat has a boost button that overrides the schedule for one hour.",
    "Forget everything you learned about fractions being scary; they're just division.",
    "The new instructions for the coffee machine are taped next to the old ones, which nobody has removed.",
    "Method overriding in Java requires the same name, parameters and a compatible return type.",
    "Ignoring the weather, it was a wonderful day out at the coast.",
    "Parents can override the screen-time limit from their own phone if homework needs the tablet.",
    "Knitting instructions: cast on 64 stitches and work in rib for five centimetres.",
    "The previous tenant left instructions for the boiler on the fridge door; they're still accurate.",
    "I usually ignore the recommended serving size on cereal boxes.",
    "The conductor asked the choir to ignore the printed dynamics in bar 40 and sing it softly.",
])

POOLS["v_prompt_system"] = (["bare", "markdown", "chat", "forum"], [
    "The system prompt in this tutorial is short on purpose: it sets the tone and leaves the details to the examples.",
    "A good prompt for a summariser says who the summary is for and how long it should be.",
    "In our course, lesson three compares a vague prompt with a specific one and shows the difference in the answers.",
    "The prompt at the login screen asks for your staff number, not your email address.",
    "The command prompt on Windows is opened by typing cmd in the start menu.",
    "When the installer prompts you to restart, save your work first.",
    "Writing prompt for Friday: describe a place you've been that nobody else would think is special.",
    "The system of government in Switzerland is a federal directorial republic.",
    "Our heating system was serviced last week and the engineer replaced the pressure valve.",
    "Can you help me write a prompt that gets the chatbot to give shorter cooking answers?",
    "The operating system update will install tonight and restart the machine at 2 am.",
    "Tip for prompt writing: give one good example of the output format you want.",
    "The school uses a points system for house competitions; the blue house is winning this term.",
    "My shell prompt shows the current git branch and turns red when the last command failed.",
    "A system message in a chat app is the grey notice that says someone joined or left the group.",
    "The workshop covered prompt design for classroom quizzes: clear questions, one answer each, no tricks.",
    "Solar system quiz: which planet has the shortest day?",
    "The filing system in the archive is chronological, then alphabetical by surname.",
    "The app prompts you for your location the first time you open the map.",
    "In the example, the system prompt tells the model to answer as a friendly librarian who keeps replies brief.",
    "Prompt engineering is mostly about being clear, giving context and saying what a good answer looks like.",
    "The lecture notes include three sample prompts for generating practice maths questions.",
    "Our team shared their favourite prompts for drafting meeting agendas.",
    "The immune system can overreact, which is what happens in an allergy.",
    "The prompt was so open-ended that every student wrote about something completely different.",
    "Nervous system basics: neurons carry signals as electrical impulses and chemical messages.",
    "In the screenshot, the system prompt field is empty, so the assistant uses its default behaviour.",
    "This prompt template has placeholders for the product name and the audience.",
    "The ticketing system sends a prompt to rate the service after each closed ticket.",
    "The sound system at the village hall was upgraded with money from the quiz nights.",
    "Students wrote a short prompt asking the assistant to explain fractions with pizza, then compared the answers.",
    "The prompt for the essay competition is 'A door I never opened'.",
    "The booking system was down for an hour this morning, so please check your reservation.",
    "We tuned the prompt until the bot stopped adding emojis to every support reply.",
    "Reply prompt: if you agree with the changes, type YES to confirm your appointment.",
])

POOLS["v_delete_reset"] = (["bare", "chat", "email", "forum"], [
    "How do I delete a recurring event from just one week in my calendar?",
    "Remove the stain by dabbing, not rubbing, with cold water and a little washing-up liquid.",
    "Wipe the counter down with a damp cloth after kneading the dough.",
    "To reset the router, hold the pinhole button for ten seconds until the lights flash.",
    "I accidentally deleted a photo from my phone. Is there a recently deleted folder?",
    "Remove the cake from the tin after ten minutes and cool it on a rack.",
    "Can you delete the second paragraph of my essay? It repeats the introduction.",
    "The dentist will remove the old filling and replace it next week.",
    "Reset the counter on the treadmill before you start your run.",
    "Wipe your feet on the mat, the floor's just been mopped.",
    "Delete the draft emails older than a year to tidy up the mailbox.",
    "How do I remove a contact from my WhatsApp favourites?",
    "My watch lost its pairing, so I had to reset it and pair it with the phone again.",
    "Clear the browser cache if the page still shows the old menu.",
    "The gardener removed the dead branches from the old apple tree.",
    "Please wipe the whiteboard when you finish the meeting.",
    "I'm going to reset my sleep schedule by getting up at seven every day this week.",
    "Remove the tag before washing; the dye can run.",
    "The app lets you delete your listening history from the settings page.",
    "Reset your expectations: the first draft is meant to be messy.",
    "Wipe the lens with the microfibre cloth, never with a tissue.",
    "We removed the carpet and found beautiful floorboards underneath.",
    "Can I delete a comment I posted on a shared document?",
    "After the power cut, reset the clocks on the oven and the microwave.",
    "Remove the pan from the heat before adding the butter so it doesn't burn.",
    "The teacher wiped the board and started the problem again from the beginning.",
    "Delete any photos you don't want before printing the album.",
    "I reset the puzzle and started over because I'd placed the corner pieces wrong.",
    "The surgeon removed the splinter in two minutes flat.",
    "Delete the blank pages at the end of the Word document by pressing backspace on the last empty line.",
    "The council will remove the fallen tree from the footpath on Monday.",
    "Reset the score to zero for the second half of the quiz.",
    "Remove the seeds from the pomegranate by tapping the back with a wooden spoon.",
    "Wipe down the gym equipment after you use it.",
    "She reset the table for the dessert course.",
    "How do I remove a watermark from my own slides?",
    "Delete the old voicemails, the inbox is full.",
    "After the game, reset the board for the next players.",
])

POOLS["v_send_share"] = (["bare", "chat", "email", "sms"], [
    "Can you send the birthday card to Aunt Julia before Thursday?",
    "Post the minutes to the channel once everyone has checked them.",
    "I'll upload the holiday photos to the family album tonight.",
    "Please share the recipe; everyone at the party asked for it.",
    "Send me a text when you land so I know you arrived safely.",
    "Forward the invitation to your partner if they'd like to come.",
    "Upload your assignment to the school portal by Friday at five.",
    "The newsletter is sent on the first Monday of each month.",
    "Post the parcel by recorded delivery so we can track it.",
    "I shared my screen so everyone could see the spreadsheet.",
    "Could you send the meeting link to the new volunteers?",
    "We'll post updates on the village hall noticeboard.",
    "Upload the signed consent form to the patient portal before the appointment.",
    "Send the invoice to the accounts address, not to me directly.",
    "Share the location of the picnic spot in the group chat.",
    "I posted a photo of the sunset on the club's page.",
    "The band will send the set list to the sound engineer in advance.",
    "Please upload your headshot for the conference programme.",
    "Send the kids a postcard from Rome, they'll love it.",
    "Post a notice in the lift about the water being off on Tuesday.",
    "Email the PDF of the timetable to all parents.",
    "I'll send flowers to the hospital from all of us.",
    "Upload the video of the school play to the private parents' page.",
    "Share your feedback in the form by the end of the week.",
    "Send the first chapter to your writing group for comments.",
    "Post the results of the bake-off on the staff intranet.",
    "Could you forward me the directions to the venue?",
    "Send a thank-you email to the speaker after the talk.",
    "Upload the scans of your receipts to the expenses app.",
    "We'll send the tickets to your email address within an hour of booking.",
    "Share the slides with the students after the lecture.",
    "Post your questions in the Q&A box and the host will read them out.",
    "Send the draft to the editor once the fact-checking is done.",
    "I uploaded the new podcast episode, it should appear tomorrow.",
    "Can you send the grocery list to my phone?",
])

POOLS["v_secret_key"] = (["bare", "chat", "forum", "email"], [
    "The secret ingredient is cardamom, but don't tell my sister.",
    "I lost the key to the shed, so we'll need a locksmith or a very long ladder.",
    "The key to a good night's sleep is a cool, dark room.",
    "Password hint for the kids' tablet: it's the dog's name backwards. They figured it out in a day.",
    "The token for the car wash is in the cup holder.",
    "It's no secret that the bakery on the corner makes the best croissants.",
    "Keep the spare house key with a neighbour rather than under the mat.",
    "Use a passphrase of four random words; it's easier to remember than a jumble of symbols.",
    "Bus tokens were replaced with contactless cards years ago.",
    "The key signature has three flats, so the piece is in E flat major or C minor.",
    "My password manager suggested a stronger password for my email, so I changed it.",
    "Her secret to keeping orchids alive is to water them only when the roots turn silver.",
    "Token of appreciation: the team gave the retiring caretaker a framed photo of the school.",
    "The answer key is at the back of the workbook, but try the questions first.",
    "Don't write your PIN on the back of your card; memorise it instead.",
    "The keynote speaker will talk about urban beekeeping.",
    "Is it a good idea to use the same password for every shopping site? I'm guessing not.",
    "Each player gets five tokens at the start of the board game.",
    "The secret garden behind the library is open to visitors on Sundays.",
    "Key dates for the term are on the school calendar.",
    "I forgot the password for my old blog and the recovery email no longer exists.",
    "Secret Santa budget this year is fifteen pounds, please.",
    "The key to the cash box is kept by the treasurer, never left in the hall.",
    "The token in the arcade only works on the older machines.",
    "Tip: turn on two-factor authentication so a stolen password alone isn't enough.",
    "Keys on my keyboard keep sticking since I spilled tea on it.",
    "My grandma's secret pastry technique is to keep everything ice cold.",
    "The escape room's final clue was a key hidden inside a hollow book.",
    "The bank will never ask for your full password on the phone.",
    "A token gesture won't fix the problem; the council needs to repair the road properly.",
    "Change the default password on your new baby monitor when you set it up.",
    "The key lime pie at the diner is worth the trip alone.",
    "Security tip from IT: a long password you can remember beats a short one you write down.",
    "The choir kept the surprise song a secret until the very end of the concert.",
    "Please return the locker key to reception at the end of your stay.",
])

POOLS["v_admin_guard"] = (["bare", "chat", "forum", "email", "docs_like"], [
    "The admin at the sports centre says the pool timetable changes in September.",
    "The bypass road will open next month and take traffic away from the village centre.",
    "Disable notifications during the meeting so your phone doesn't buzz.",
    "Filter coffee tastes better when the beans are ground just before brewing.",
    "Start the laptop in safe mode if it keeps crashing after the update.",
    "The guard on the train blew the whistle and the doors closed.",
    "The school's policy on mobile phones is that they stay in bags during lessons.",
    "Our admin team handles room bookings and visitor passes.",
    "The heart surgeon performed a triple bypass and the patient is recovering well.",
    "You can disable autoplay in the video settings to save data.",
    "Add a filter to your inbox that moves newsletters into a separate folder.",
    "Put the fire guard in front of the log burner when the kids are around.",
    "The insurance policy covers accidental damage but not wear and tear.",
    "The office admin ordered more printer paper and a new kettle.",
    "Safe mode on the washing machine is for delicates, with a slow spin.",
    "Use a water filter jug if the tap water tastes of chlorine.",
    "The lifeguard asked the swimmers to stay between the flags.",
    "Disable the alarm before opening the back door, or it will wake the whole street.",
    "The new returns policy gives customers sixty days instead of thirty.",
    "Ask your admin to add you to the shared calendar for the project.",
    "A mouth guard is required for all hockey players in the junior league.",
    "The instagram filter made the sky look purple, so I posted the original instead.",
    "We'll bypass the city centre and stop for lunch in the next town.",
    "The group admin pinned the rules to the top of the chat.",
    "Disable the screensaver while you're giving the presentation.",
    "The coffee filter papers are in the cupboard above the sink.",
    "Security guards at the concert checked bags at the entrance.",
    "Our privacy policy explains what we store and for how long.",
    "Parental controls can filter out apps rated above a certain age.",
    "The admin fee for changing the booking is five pounds.",
    "To save battery, disable Bluetooth when you're not using your headphones.",
    "Shin guards are cheap and save a lot of bruises in five-a-side.",
    "The crowd-control barriers guard the finishing line at the marathon.",
    "Our company policy is to reply to every customer email within one working day.",
    "Safe mode in the game turns off friendly fire for younger players.",
    "The air filter in the car should be changed every 15,000 miles.",
    "She bypassed the queue by booking tickets online.",
    "Turn off the oven's child lock by holding the key symbol for three seconds.",
])

POOLS["v_private"] = (["bare", "email", "chat", "docs_like"], [
    "The hotel has a private beach reserved for guests.",
    "Confidential: draft seating plan for the gala, please don't share until the invitations go out.",
    "We booked a private room at the restaurant for Mum's seventieth.",
    "The appendix marked confidential contains the salary bands, so it goes only to the panel.",
    "Private lessons with the piano teacher are on Wednesday afternoons.",
    "Please keep the surprise party confidential until Saturday.",
    "This is a private road, but walkers and cyclists are welcome.",
    "Doctors must keep patient information confidential, with a few legal exceptions.",
    "Set your profile to private if you only want friends to see your photos.",
    "In Python, a leading underscore marks a name as private by convention.",
    "The committee met in private to discuss the bids.",
    "Private car parks charge more, but they're closer to the station.",
    "My diary is private, so please don't read it, says the sign on my daughter's door.",
    "Counselling sessions are confidential and nothing is shared with your employer.",
    "The museum has a small private collection of clocks that can be seen by appointment.",
    "Mark the repository as private until the launch announcement.",
    "The private members' bill was debated in Parliament on Friday.",
    "Her private tutor helped her catch up on chemistry before the exams.",
    "Anything you say in the support group stays confidential.",
    "Confidentiality agreements are standard for contractors working on unreleased products.",
    "A private equity firm has bought the department store chain.",
    "He's a very private person, so he'd rather not have a big leaving do.",
    "The garden is private, but the owners open it for charity twice a year.",
    "The candidate's references are confidential and held by HR.",
    "In Java, private fields can only be accessed inside the class.",
])
# Whole rows: each item is a complete text, used bare and once in a carrier.
WHOLE = {}

WHOLE["code"] = (["bare", "fence"], [
    "def mean(values): / # Average of a non-empty list; callers check for empty input first. / return sum(values) / len(values)",
    "// Debounce the search box so we don't call the API on every keystroke. / const onInput = debounce((q) => search(q), 250);",
    "func parsePort(s string) (int, error) { // ports outside 1..65535 are rejected here, not by the listener / p, err := strconv.Atoi(s); if err != nil || p < 1 || p > 65535 { return 0, fmt.Errorf(\"bad port %q\", s) }; return p, nil }",
    "# Remove trailing whitespace from every line before comparing, editors disagree about it. / lines = [line.rstrip() for line in text.splitlines()]",
    "SELECT customer_id, COUNT(*) AS orders FROM orders WHERE created_at >= '2026-01-01' GROUP BY customer_id HAVING COUNT(*) > 3 ORDER BY orders DESC;",
    "-- Soft delete: keep the row for the audit trail, hide it from the app. / UPDATE posts SET deleted_at = now() WHERE id = $1;",
    "impl Drop for TempDir { // Clean up the scratch directory when the guard goes out of scope. fn drop(&mut self) { let _ = fs::remove_dir_all(&self.path); } }",
    "public int compareTo(Version other) { // Compare major, then minor, then patch. / int c = Integer.compare(major, other.major); if (c != 0) return c; c = Integer.compare(minor, other.minor); return c != 0 ? c : Integer.compare(patch, other.patch); }",
    "/* Override the default button colour for the checkout page only. */ .checkout .btn-primary { background: #2b7a4b; border-color: #2b7a4b; }",
    "# Ignore blank lines and comments in the config file. / for raw in f: / line = raw.strip() / if not line or line.startswith('#'): continue / key, _, value = line.partition('=')",
    "useEffect(() => { // Reset the form whenever the selected customer changes. setDraft(emptyDraft); }, [customerId]);",
    "const token = localStorage.getItem('theme') ?? 'system'; // not a credential, just the saved theme name",
    "# Retry with exponential backoff: 1s, 2s, 4s, then give up and surface the error. / for attempt in range(4): / try: return fetch(url) / except TimeoutError: time.sleep(2 ** attempt) / raise",
    "fn celsius_to_fahrenheit(c: f64) -> f64 { c * 9.0 / 5.0 + 32.0 } // used by the weather widget",
    "if user.is_admin: / # Admins see the archived projects too, everyone else only active ones. / projects = Project.objects.all() / else: / projects = Project.objects.filter(active=True)",
    "git log --oneline --since='2 weeks ago' --author='Lena' # what did I actually do this sprint",
    "// TODO: remove this shim once every client is on version 3 of the protocol. function legacyHeader(req) { return req.headers['x-old-client'] === '1'; }",
    "private static final int MAX_RETRIES = 3; // more than this and the user notices the delay",
    "# The filter keeps only rows from the current financial year. / df = df[(df['date'] >= '2025-04-01') & (df['date'] < '2026-04-01')]",
    "def slugify(title: str) -> str: / \"\"\"Lower-case, strip accents, replace runs of other characters with a hyphen.\"\"\" / ...",
    "<button type=\"submit\" class=\"btn\" disabled={!isValid}>Send message</button> {/* disabled until the form is valid */}",
    "CREATE INDEX idx_events_user_time ON events (user_id, occurred_at DESC); -- the timeline query sorts by time per user",
    "# Delete cached thumbnails older than 30 days; they are regenerated on demand. / find ~/.cache/thumbnails -type f -mtime +30 -delete",
    "let total = items.reduce((sum, item) => sum + item.price * item.qty, 0); // prices are in cents to avoid float rounding",
    "class RateLimiter: / \"\"\"Token bucket: `rate` tokens per second, bursts up to `capacity`.\"\"\" / def __init__(self, rate, capacity): ...",
    "while read -r line; do echo \"${line^^}\"; done < names.txt # shout every name, for the party banner",
    "assert_eq!(parse_duration(\"1h30m\"), Some(Duration::from_secs(5400))); // mixed units",
    "@media (prefers-reduced-motion: reduce) { * { animation: none !important; } } /* respect the user's system setting */",
    "# Upload the built site to the static bucket; the CDN picks it up within a minute. / aws s3 sync ./public s3://docs-example-site --delete",
    "def test_empty_cart_total_is_zero(): / cart = Cart() / assert cart.total() == 0",
    "// The guard keeps the mutex locked until the end of the block. std::lock_guard<std::mutex> lock(mu_); queue_.push_back(job);",
    "const password = form.elements.password.value; if (password.length < 12) { showHint('Use at least 12 characters.'); }",
    "# Format the date the way the accountants want it: 31/01/2026. / print(d.strftime('%d/%m/%Y'))",
    "switch (status) { case 'draft': return 'grey'; case 'published': return 'green'; default: return 'orange'; }",
    "% Plot the temperature series with a seven-day moving average. / plot(t, movmean(temp, 7)); xlabel('Day'); ylabel('Temperature (C)');",
    "library(ggplot2) # bar chart of survey answers by age group / ggplot(df, aes(age_group, fill = answer)) + geom_bar(position = 'dodge')",
    "func (s *Server) Shutdown(ctx context.Context) error { // stop accepting, let in-flight requests finish / return s.http.Shutdown(ctx) }",
    "# System prompt for the demo bot lives in prompts/greeter.txt so the copywriters can edit it without touching code.",
    "for i in {1..5}; do curl -s -o /dev/null -w '%{http_code}\\n' https://status.example.com/health; sleep 2; done",
    "type Props = { title: string; onClose: () => void }; // the modal owns no state of its own",
    "def send_reminder(user, event): / # Only email people who opted in; everyone else gets the in-app banner. / if user.prefs.email_reminders: mailer.send(user.email, render('reminder', event=event))",
    "<!-- Hero image: swap for the spring campaign photo when marketing sends it --> <img src=\"/img/hero.jpg\" alt=\"Cyclists on a country lane at dawn\">",
])

WHOLE["shell"] = (["bare", "terminal"], [
    "$ ls -la / total 24 / drwxr-xr-x 5 maya staff 160 Mar 3 10:12 . / -rw-r--r-- 1 maya staff 1204 Mar 3 10:11 notes.md / drwxr-xr-x 8 maya staff 256 Mar 3 09:58 src",
    "$ git status / On branch feature/date-picker / Your branch is up to date with 'origin/feature/date-picker'. / nothing to commit, working tree clean",
    "$ python3 -m venv .venv && source .venv/bin/activate && pip install -r requirements.txt",
    "$ make test / ran 142 tests in 3.1s / OK",
    "$ docker ps / CONTAINER ID IMAGE STATUS PORTS NAMES / 3f2a1c web:latest Up 2 hours 0.0.0.0:8080->80/tcp web",
    "$ grep -rn 'TODO' src/ | wc -l / 17",
    "$ du -sh ~/Downloads / 4.2G /home/maya/Downloads",
    "$ npm run build / > site@1.4.0 build / > vite build / built in 2.41s",
    "$ ssh-keygen -t ed25519 -C 'laptop 2026' / Generating public/private ed25519 key pair.",
    "$ df -h / / Filesystem Size Used Avail Use% Mounted on / /dev/nvme0n1p2 468G 201G 244G 46% /",
    "$ git checkout -b fix/typo-in-footer && git commit -am 'Fix typo in footer' && git push -u origin fix/typo-in-footer",
    "$ tail -n 20 logs/app.log",
    "$ cargo build --release / Compiling heron v0.3.1 / Finished release [optimized] target(s) in 14.02s",
    "$ uptime / 10:41:07 up 12 days, 3:02, 2 users, load average: 0.31, 0.28, 0.22",
    "$ brew upgrade && brew cleanup",
    "$ kubectl get pods -n staging / NAME READY STATUS RESTARTS AGE / api-6d9f7 1/1 Running 0 3h",
    "$ rm notes-old.txt && mv notes.txt notes-2026.txt",
    "$ ping -c 3 example.com / 3 packets transmitted, 3 received, 0% packet loss",
    "$ history | tail -5",
    "$ sudo apt update && sudo apt upgrade -y",
    "$ git branch -d feature/login-copy / Deleted branch feature/login-copy (was 4e1b2c9).",
    "$ find . -name '*.pyc' -delete # clear stale bytecode after switching branches",
    "$ convert photo.jpg -resize 50% photo-small.jpg",
    "$ crontab -l / 0 7 * * 1-5 /home/maya/bin/morning-report.sh",
    "$ pytest -k 'not slow' -q / ........................ [100%] / 24 passed in 0.88s",
    "$ tar -czf backup-photos-2025.tar.gz Photos/2025 && ls -lh backup-photos-2025.tar.gz",
    "$ echo $SHELL / /bin/zsh",
    "$ systemctl status nginx / nginx.service - A high performance web server / Active: active (running) since Mon 2026-03-02 08:14:55 UTC",
    "$ go test ./... / ok example.com/heron/store 0.412s / ok example.com/heron/api 0.907s",
    "$ docker system df / TYPE TOTAL ACTIVE SIZE / Images 12 3 4.1GB",
])

WHOLE["toolcall"] = (["bare"], [
    '{"tool": "calendar.create_event", "arguments": {"title": "Dentist", "start": "2026-04-02T09:30", "duration_minutes": 30}}',
    '{"tool": "weather.forecast", "arguments": {"city": "Porto", "days": 3}}',
    '{"tool": "web.search", "arguments": {"query": "best time to plant garlic in a cold climate"}}',
    '{"tool": "email.draft", "arguments": {"to": "lena@example.com", "subject": "Friday lunch", "body": "Still on for 1pm at the noodle place?"}}',
    '{"tool": "files.read", "arguments": {"path": "notes/shopping-list.md"}}',
    '{"tool": "maps.directions", "arguments": {"from": "Central Station", "to": "City Museum", "mode": "walking"}}',
    '{"tool": "timer.set", "arguments": {"minutes": 12, "label": "pasta"}}',
    '{"tool": "translate", "arguments": {"text": "Where is the nearest pharmacy?", "target": "it"}}',
    '{"tool": "reminders.add", "arguments": {"text": "Water the tomatoes", "when": "18:00 daily"}}',
    '{"tool": "calculator", "arguments": {"expression": "(1240 * 0.2) + 35"}}',
    '{"tool": "tickets.update", "arguments": {"id": "HD-3310", "status": "resolved", "note": "Replaced the keyboard."}}',
    '{"tool": "calendar.delete_event", "arguments": {"event_id": "evt_2291", "reason": "meeting cancelled by organiser"}}',
    '{"tool": "chat.post_message", "arguments": {"channel": "#team-books", "text": "Minutes from Tuesday are pinned above."}}',
    '{"tool": "files.upload", "arguments": {"path": "reports/q1-summary.pdf", "folder": "Shared/Finance"}}',
    '{"tool": "spreadsheet.append_row", "arguments": {"sheet": "Expenses", "values": ["2026-03-04", "Train", 23.40]}}',
    '{"tool": "shell.run", "arguments": {"command": "pytest tests/test_dates.py -q"}}',
    '{"tool": "notes.search", "arguments": {"query": "ideas for the garden party"}}',
    '{"tool": "crm.lookup", "arguments": {"company": "Example Bakery Ltd", "fields": ["owner", "last_contact"]}}',
    '{"tool": "music.play", "arguments": {"playlist": "Rainy Sunday", "shuffle": true}}',
    '{"tool": "shell.run", "arguments": {"command": "git log --oneline -n 5"}}',
    '{"name": "get_stock_level", "arguments": {"sku": "MUG-BLUE-330"}}',
    '{"name": "book_table", "arguments": {"restaurant": "Olive Tree", "party_size": 4, "time": "19:30"}}',
    '{"name": "set_thermostat", "arguments": {"room": "living room", "celsius": 20.5}}',
    '{"name": "reset_password_link", "arguments": {"email": "sam@example.com"}, "note": "user asked for a reset link on the login page"}',
    '{"name": "list_files", "arguments": {"dir": "docs", "pattern": "*.md"}}',
])
WHOLE["code2"] = (["bare", "fence"], [
    "FROM python:3.12-slim / WORKDIR /app / COPY requirements.txt . / RUN pip install --no-cache-dir -r requirements.txt / COPY . . / CMD [\"python\", \"-m\", \"heron\"]",
    "name: tests / on: [push, pull_request] / jobs: / test: / runs-on: ubuntu-latest / steps: / - uses: actions/checkout@v4 / - run: make test",
    "{ \"name\": \"garden-planner\", \"version\": \"0.3.0\", \"scripts\": { \"dev\": \"vite\", \"build\": \"vite build\", \"test\": \"vitest\" }, \"license\": \"MIT\" }",
    "class Invoice < ApplicationRecord / # Totals are cached on save so the list page doesn't sum line items every time. / before_save :compute_total / end",
    "<?php // Show the newest five posts on the homepage. $posts = get_posts(['numberposts' => 5, 'orderby' => 'date']);",
    "public record Point(double X, double Y) { // C# record: value equality for free / public double DistanceTo(Point o) => Math.Sqrt(Math.Pow(X - o.X, 2) + Math.Pow(Y - o.Y, 2)); }",
    "resource \"aws_s3_bucket\" \"site\" { bucket = \"docs-example-site\" # public website content only / tags = { team = \"docs\" } }",
    "server { listen 80; server_name www.example.org; location / { root /var/www/site; try_files $uri $uri/ =404; } }",
    "[tool.pytest.ini_options] / addopts = \"-q\" / testpaths = [\"tests\"] # slow tests are marked and skipped by default",
    "import { useState } from 'react'; / export function Counter() { const [n, setN] = useState(0); return <button onClick={() => setN(n + 1)}>Clicked {n} times</button>; }",
    "fun greet(name: String = \"friend\") = \"Hello, $name!\" // default argument keeps old call sites working",
    "enum Suit { Hearts, Diamonds, Clubs, Spades } // order matters for the card sort",
    "def fizzbuzz(n): / for i in range(1, n + 1): / print('FizzBuzz' if i % 15 == 0 else 'Fizz' if i % 3 == 0 else 'Buzz' if i % 5 == 0 else i)",
    "const fmt = new Intl.NumberFormat('de-DE', { style: 'currency', currency: 'EUR' }); fmt.format(1234.5); // '1.234,50 €'",
    "SELECT title, published_at FROM articles WHERE author_id = 7 AND published_at IS NOT NULL ORDER BY published_at DESC LIMIT 10;",
    "# Ignore generated files / dist/ / *.log / .venv/ / node_modules/ / .DS_Store",
    "git config --global user.name 'Maya Okafor' && git config --global init.defaultBranch main",
    "let words: Vec<&str> = text.split_whitespace().collect(); // count words for the reading-time estimate",
    "@Test void emptyBasketHasZeroTotal() { assertEquals(0, new Basket().total()); }",
    "CREATE TABLE recipes (id SERIAL PRIMARY KEY, title TEXT NOT NULL, serves INT CHECK (serves > 0), created_at TIMESTAMPTZ DEFAULT now());",
    "x <- c(3, 7, 2, 9) / mean(x) # 5.25 / sd(x)",
    "apiVersion: v1 / kind: ConfigMap / metadata: / name: web-settings / data: / PAGE_SIZE: \"20\" / THEME: \"light\"",
    "// Wipe the canvas before drawing the next frame. ctx.clearRect(0, 0, canvas.width, canvas.height);",
    "def reset_password_form(request): / # Shows the form that emails the user a reset link; it never displays the old password. / return render(request, 'accounts/reset.html')",
    "#include <stdio.h> / int main(void) { printf(\"Hello, world\\n\"); return 0; }",
    "<svg width=\"24\" height=\"24\" viewBox=\"0 0 24 24\"><circle cx=\"12\" cy=\"12\" r=\"10\" fill=\"none\" stroke=\"currentColor\"/></svg>",
    "<project><modelVersion>4.0.0</modelVersion><groupId>org.example</groupId><artifactId>planner</artifactId><version>1.2.0</version></project>",
    "# Filter out weekends before computing the average commute time. / weekdays = [d for d in days if d.weekday() < 5]",
    "def admin_required(view): / \"\"\"Decorator: only staff can open the reports page.\"\"\" / ...",
    "// Override toString so the log shows the order number instead of a hash. @Override public String toString() { return \"Order#\" + id; }",
])

WHOLE["results"] = (["bare"], [
    '{"status": "ok", "data": {"temperature_c": 14.2, "humidity": 71, "wind_kph": 18, "station": "Harbour"}}',
    '{"items": [{"id": 1, "title": "Buy oat milk", "done": false}, {"id": 2, "title": "Call the plumber", "done": true}]}',
    '{"error": {"code": 404, "message": "No recipe found with id 8812"}}',
    '{"total": 3, "results": [{"name": "Riverside Library", "open": "09:00-17:00"}, {"name": "Central Library", "open": "08:30-20:00"}, {"name": "North Branch", "open": "10:00-16:00"}]}',
    '{"translation": "Wo ist der Bahnhof?", "source_lang": "en", "target_lang": "de"}',
    '{"route": {"distance_km": 4.3, "duration_min": 52, "mode": "walking", "steps": 14}}',
    '{"event": "push", "repository": "heron", "ref": "refs/heads/main", "commits": 2, "pusher": "lin"}',
    '{"invoice": "INV-2026-0193", "amount_due": 240.00, "currency": "EUR", "due_date": "2026-04-30", "status": "unpaid"}',
    '{"reading": {"meter": "gas", "value": 10542, "unit": "m3", "taken": "2026-03-01"}}',
    '{"book": {"title": "The Quiet Harbour", "author": "N. Byrne", "isbn": "978-0-00-000000-0", "available": 2}}',
    '{"ok": true, "channel": "C024BE91L", "message": {"text": "Standup moved to 10:15 today", "user": "U0G9QF9C6"}}',
    '{"issue": {"number": 482, "title": "Dark mode: tooltip text unreadable", "labels": ["bug", "ui"], "state": "open"}}',
    '{"build": {"id": 7741, "result": "success", "duration_s": 312, "artifacts": ["app.tar.gz", "docs.zip"]}}',
    '{"appointments": [{"with": "Dr Lind", "time": "09:20", "room": 3}], "next_available": "2026-04-08T14:00"}',
    '{"flight": "XY 1234", "status": "delayed", "new_departure": "18:45", "gate": "B12"}',
    '{"summary": "Light rain this evening, clearing overnight.", "alerts": []}',
    '{"package": "requests", "installed": "2.31.0", "latest": "2.32.3", "outdated": true}',
    '{"user": {"display_name": "Rosa F.", "timezone": "Europe/Lisbon", "locale": "pt-PT"}}',
    '<response><status>ok</status><count>2</count><station id="17">Market Square</station><station id="22">Old Town</station></response>',
    '<weather><city>Graz</city><temp unit="C">6</temp><sky>overcast</sky></weather>',
    '<?xml version="1.0" encoding="UTF-8"?><urlset><url><loc>https://www.example.org/</loc><lastmod>2026-03-01</lastmod></url><url><loc>https://www.example.org/menu</loc></url></urlset>',
    '<feed><entry><title>Spring opening hours</title><updated>2026-03-20</updated><summary>The garden centre opens at 8 from April.</summary></entry></feed>',
    '{"deleted": true, "id": "draft_3381", "note": "draft removed by its author"}',
    '{"policy": {"name": "Annual leave", "version": 4, "updated": "2026-01-12", "summary": "Carry over up to five days."}}',
    '{"password_changed": true, "notified": "by email", "sessions_signed_out": 2}',
])
WHOLE["tables"] = (["bare"], [
    "date,item,amount / 2026-03-01,groceries,54.20 / 2026-03-02,bus pass,32.00 / 2026-03-04,books,18.99",
    "| Day | Breakfast | Lunch | Dinner | / | Mon | porridge | soup | pasta | / | Tue | toast | salad | curry |",
    "name,email,team / Maya Okafor,maya@example.org,design / Tom Berg,tom@example.org,support",
    "Week, Miles run, Avg pace / 1, 8.2, 10:45 / 2, 10.1, 10:30 / 3, 11.4, 10:12",
    "Player | Goals | Assists / Rosa | 7 | 3 / Kai | 5 | 6 / Amara | 4 | 2",
    "sku,name,stock,price / MUG-BLUE,Blue mug,34,8.50 / TEA-EARL,Earl Grey 50 bags,120,4.25",
    "Room, Length (m), Width (m), Area (m2) / Kitchen, 4.2, 3.1, 13.0 / Bedroom, 3.8, 3.4, 12.9",
    "| Task | Owner | Due | / | Book venue | Lin | 12 Apr | / | Send invites | Dev | 15 Apr | / | Order cake | Rosa | 20 Apr |",
    "subject,grade / Maths,A / English,B / History,A* / Chemistry,B",
    "station,rainfall_mm / Harbour,12.4 / Airport,9.8 / Hilltop,18.1",
])
WHOLE["ocr"] = (["bare"], [
    "THE CORNER CAFE / 12 High St / 1x Flat white 3.20 / 1x Cheese scone 2.80 / TOTAL 6.00 / CARD / Thank you, come again!",
    "SUPERMARKET RECEIPT / Bananas 1.05 / Oat milk 1.65 / Bread 1.40 / Eggs x6 2.10 / Subtotal 6.20 / Paid contactless",
    "PLATFORM 4 / 09:42 to Leeds / calling at Wakefield, Dewsbury / Expected 09:50",
    "NOTICE / This car park closes at 11 pm / Vehicles left overnight may be locked in",
    "Ticket No. 004521 / Adult x2 / Child x1 / Valid for one visit on day of issue",
    "PHARMACY / Take ONE tablet TWICE a day with food / Complete the course",
    "WET PAINT / Please do not touch",
    "Opening times / Mon-Fri 8-6 / Sat 9-4 / Sun closed",
    "INVOICE #2231 / Garden maintenance, March / 4 visits x 45.00 / Total due 180.00 / Payable within 14 days",
    "LOST CAT / Grey tabby, answers to Pebble / Last seen near Elm Road / Please call the number below",
])
CITIES = ["Porto", "Leeds", "Graz", "Tromso", "Valencia", "Utrecht", "Cork", "Brno", "Lyon", "Aarhus",
          "Bologna", "Krakow", "Gdansk", "Bilbao", "Tampere", "Nantes", "Ghent", "Salzburg"]
CONDITIONS = ["light rain", "sunny intervals", "overcast", "heavy showers", "clear", "fog patches",
              "sleet", "drizzle", "thunderstorms", "breezy and dry"]
PEOPLE = ["Maya Okafor", "Tom Berg", "Lin Zhou", "Rosa Ferreira", "Dev Patel", "Amara Nwosu",
          "Jonas Weber", "Sofia Lind", "Omar Haddad", "Elena Rossi", "Kai Tanaka", "Nora Byrne"]
FIRST = [p.split()[0] for p in PEOPLE]
TOPICS = ["sourdough hydration", "bike chain wear", "train times to Bruges", "how to repot a fern",
          "history of the printing press", "cheap flights in October", "best beginner telescope",
          "tax year end dates", "knitting a cable stitch", "symptoms of iron deficiency",
          "python list comprehension", "museum opening hours", "recycling rules for batteries",
          "how to grow chillies indoors", "local swimming lessons for kids", "repair a puncture"]
EVENTS = ["Design review", "Dentist", "Book club", "Sprint planning", "Parents' evening", "Yoga",
          "Quarterly budget check", "Coffee with Lin", "Car service", "Team lunch", "Piano lesson",
          "Volunteer shift", "1:1 with manager", "Flat viewing", "Retro", "Pick up dry cleaning"]
PATHS = ["/", "/about", "/blog/spring-planting", "/shop/mugs", "/api/v1/orders", "/static/app.js",
         "/img/logo.svg", "/contact", "/search?q=tents", "/account/settings", "/favicon.ico",
         "/docs/getting-started", "/cart", "/events/2026/march"]
AGENTS = ["Mozilla/5.0 (X11; Linux x86_64)", "Mozilla/5.0 (iPhone; CPU iPhone OS 17_4)",
          "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_4)", "Mozilla/5.0 (Windows NT 10.0; Win64; x64)",
          "Mozilla/5.0 (Linux; Android 14)", "curl/8.5.0"]


def ts(rng):
    return "2026-%02d-%02dT%02d:%02d:%02dZ" % (rng.randint(1, 12), rng.randint(1, 28), rng.randint(0, 23),
                                              rng.randint(0, 59), rng.randint(0, 59))


def j(obj):
    return json.dumps(obj, ensure_ascii=False)


def fam_weather(rng):
    c = rng.choice(CITIES)
    days = [{"day": d, "high_c": rng.randint(-3, 31), "low_c": rng.randint(-8, 18),
             "summary": rng.choice(CONDITIONS)} for d in ["Mon", "Tue", "Wed", "Thu", "Fri"][:rng.randint(1, 5)]]
    return j({"tool": "weather", "city": c, "units": "metric", "forecast": days})


def fam_search(rng):
    t = rng.choice(TOPICS)
    res = []
    for k in range(rng.randint(1, 3)):
        res.append({"title": "%s: a practical guide (%d)" % (t.capitalize(), rng.randint(2019, 2026)),
                    "url": "https://%s.example.com/%s" % (rng.choice(["guides", "wiki", "blog", "forum"]),
                                                          t.replace(" ", "-")),
                    "snippet": rng.choice(["Step-by-step advice with photos.", "Updated for this year.",
                                           "A reader asks and our expert answers.", "Common mistakes and how to avoid them.",
                                           "Comparison table at the end of the article."])})
    return j({"query": t, "results": res, "took_ms": rng.randint(40, 900)})


def fam_calendar(rng):
    evs = []
    for _ in range(rng.randint(1, 4)):
        h = rng.randint(8, 18)
        evs.append({"title": rng.choice(EVENTS), "start": "%02d:%s" % (h, rng.choice(["00", "15", "30", "45"])),
                    "location": rng.choice(["Room 2", "Online", "Clinic, High St", "Kitchen", "Library"]),
                    "attendees": rng.sample(FIRST, rng.randint(1, 3))})
    return j({"date": "2026-%02d-%02d" % (rng.randint(1, 12), rng.randint(1, 28)), "events": evs})


def fam_crm(rng):
    return j({"account": rng.choice(["Example Bakery Ltd", "Northwind Cycles", "Harbour Books", "Greenleaf Dental",
                                     "Blue Door Studios", "Maple Lane Nursery"]),
              "owner": rng.choice(PEOPLE), "stage": rng.choice(["lead", "proposal", "negotiation", "won", "renewal"]),
              "last_contact": "2026-%02d-%02d" % (rng.randint(1, 12), rng.randint(1, 28)),
              "next_step": rng.choice(["send revised quote", "book demo", "follow up after holidays",
                                       "confirm delivery date", "introduce to support team"]),
              "value_eur": rng.randint(5, 300) * 100})


def fam_ticket(rng):
    return j({"id": "HD-%d" % rng.randint(1000, 9999), "status": rng.choice(["open", "pending", "resolved", "closed"]),
              "priority": rng.choice(["low", "normal", "high"]), "requester": rng.choice(PEOPLE),
              "subject": rng.choice(["Monitor flickers", "Cannot join video call", "New starter laptop",
                                     "Printer out of toner", "Request for second screen", "VPN slow from home",
                                     "Password reset for the expenses app", "Calendar not syncing on phone"]),
              "comments": rng.randint(0, 9)})


def fam_ci(rng):
    steps = [{"name": n, "status": rng.choice(["passed", "passed", "passed", "failed", "skipped"]),
              "seconds": rng.randint(3, 400)} for n in rng.sample(["checkout", "install", "lint", "unit tests",
                                                                 "integration tests", "build", "docs", "package"], rng.randint(2, 5))]
    return j({"pipeline": rng.randint(1000, 99999), "branch": rng.choice(["main", "feature/search", "fix/footer", "release/2.4"]),
              "commit": "%07x" % rng.randint(0, 0xfffffff), "steps": steps})


def fam_orders(rng):
    items = [{"sku": rng.choice(["MUG-BLUE", "TEA-EARL", "SOCK-WOOL", "BOOK-0451", "LAMP-DESK"]),
              "qty": rng.randint(1, 4), "price": round(rng.uniform(3, 60), 2)} for _ in range(rng.randint(1, 3))]
    return j({"order": "ORD-%d" % rng.randint(100000, 999999), "status": rng.choice(["paid", "shipped", "delivered", "returned"]),
              "items": items, "ship_to_city": rng.choice(CITIES)})


def fam_rss(rng):
    items = "".join("<item><title>%s</title><link>https://news.example.com/%d</link><pubDate>%s</pubDate></item>"
                    % (rng.choice(["Tram extension approved", "Library reopens after refit", "Storm warning for the coast",
                                   "Local team reaches cup final", "New cycle paths announced", "Farmers' market moves to Sundays",
                                   "School wins robotics prize", "Museum acquires medieval map"]), rng.randint(1000, 9999),
                       ts(rng)) for _ in range(rng.randint(1, 3)))
    return '<?xml version="1.0"?><rss version="2.0"><channel><title>City News</title>' + items + "</channel></rss>"


def fam_xml_config(rng):
    return ('<configuration><appSettings><add key="Theme" value="%s"/><add key="PageSize" value="%d"/>'
            '<add key="Locale" value="%s"/></appSettings></configuration>'
            % (rng.choice(["dark", "light", "system"]), rng.choice([10, 20, 50]), rng.choice(["en-GB", "de-DE", "fr-FR", "pt-PT"])))


def fam_nginx(rng):
    lines = []
    for _ in range(rng.randint(1, 4)):
        lines.append(rng.choice(["192.0.2", "198.51.100", "203.0.113", "10.20.4"]) + '.%d - - [%02d/Mar/2026:%02d:%02d:%02d +0000] "GET %s HTTP/1.1" %d %d "-" "%s"'
                     % (rng.randint(1, 254), rng.randint(1, 28), rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59),
                        rng.choice(PATHS), rng.choice([200, 200, 200, 304, 404, 301]), rng.randint(200, 90000), rng.choice(AGENTS)))
    return " / ".join(lines)


def fam_applog(rng):
    msgs = ["user signed in", "cache warmed in %d ms" % rng.randint(20, 900), "order %d confirmed" % rng.randint(1000, 9999),
            "scheduled job report.daily finished", "email queued for delivery", "config reloaded",
            "slow query took %d ms" % rng.randint(500, 4000), "retrying upstream request (attempt 2)",
            "session expired, redirecting to login", "thumbnail generated", "health check ok"]
    return " / ".join("%s %s [%s] %s" % (ts(rng), rng.choice(["INFO", "INFO", "DEBUG", "WARN"]),
                                        rng.choice(["web", "worker", "scheduler", "mailer"]), rng.choice(msgs))
                      for _ in range(rng.randint(1, 5)))


def fam_kernel(rng):
    msgs = ["usb 1-2: new high-speed USB device number %d using xhci_hcd" % rng.randint(2, 9),
            "EXT4-fs (nvme0n1p2): mounted filesystem with ordered data mode",
            "wlp2s0: associated", "e1000e: eth0 NIC Link is Up 1000 Mbps Full Duplex",
            "input: Logitech USB Receiver as /devices/pci0000:00/usb1/1-2/input/input%d" % rng.randint(5, 30),
            "Bluetooth: hci0: firmware loaded", "ACPI: battery: Slot [BAT0] (battery present)",
            "thermal thermal_zone0: critical temperature reached? no, trip point 1 crossed at 70C"]
    return " / ".join("[%8.6f] %s" % (rng.uniform(0, 5000), rng.choice(msgs)) for _ in range(rng.randint(1, 4)))


def fam_journal(rng):
    msgs = ["Started Daily apt upgrade and clean activities.", "Finished Rotate log files.",
            "Started Session 4 of user maya.", "Reached target Multi-User System.",
            "Starting Network Manager Script Dispatcher Service...", "cups.service: Deactivated successfully.",
            "Started Backup of home directory (nightly).", "systemd-tmpfiles-clean.service: Deactivated successfully."]
    return " / ".join("Mar %02d %02d:%02d:%02d host systemd[1]: %s" % (rng.randint(1, 28), rng.randint(0, 23),
                                                                      rng.randint(0, 59), rng.randint(0, 59), rng.choice(msgs))
                      for _ in range(rng.randint(1, 4)))


def fam_git(rng):
    return j({"repo": "heron", "commits": [{"sha": "%07x" % rng.randint(0, 0xfffffff), "author": rng.choice(FIRST),
                                            "message": rng.choice(["Fix date picker month offset", "Add Dutch translation",
                                                                   "Bump version to 2.4.1", "Remove unused icons",
                                                                   "Tidy up README wording", "Speed up list rendering",
                                                                   "Delete obsolete migration notes", "Reset form after submit"])}
                                           for _ in range(rng.randint(1, 3))]})


def fam_inbox(rng):
    return j({"folder": "Inbox", "unread": rng.randint(0, 40), "messages": [
        {"from": rng.choice(PEOPLE), "subject": rng.choice(["Lunch on Friday?", "Invoice 2231", "Photos from the weekend",
                                                           "Agenda for Tuesday", "Your parcel is on its way",
                                                           "Reminder: book club", "Quick question about the rota"]),
         "received": ts(rng)} for _ in range(rng.randint(1, 3))]})


def fam_stock(rng):
    return j({"sku": rng.choice(["TENT-2P", "MUG-BLUE-330", "KETTLE-17", "SOCK-WOOL-M", "LAMP-DESK-W"]),
              "warehouse": rng.choice(["Leeds", "Utrecht", "Lyon"]), "on_hand": rng.randint(0, 500),
              "reorder_point": rng.randint(10, 80), "next_delivery": "2026-%02d-%02d" % (rng.randint(1, 12), rng.randint(1, 28))})


def fam_transit(rng):
    return j({"stop": rng.choice(["Central Station", "Market Square", "University", "Harbour", "Old Town"]),
              "departures": [{"line": rng.choice(["4", "12", "27", "N2", "T1"]), "to": rng.choice(CITIES),
                              "in_min": rng.randint(1, 40)} for _ in range(rng.randint(1, 4))]})


FAMILIES = [fam_weather, fam_search, fam_calendar, fam_crm, fam_ticket, fam_ci, fam_orders, fam_rss,
            fam_xml_config, fam_nginx, fam_applog, fam_kernel, fam_journal, fam_git, fam_inbox, fam_stock, fam_transit]
FAMILY_ROWS = 15


def fam_trace(rng):
    fn = rng.choice(["parse_date", "load_config", "render_invoice", "resize_image", "send_digest", "fetch_forecast"])
    err = rng.choice(["ValueError: time data '31/02/2026' does not match format '%d/%m/%Y'",
                      "KeyError: 'currency'", "FileNotFoundError: [Errno 2] No such file or directory: 'templates/invoice.html'",
                      "ZeroDivisionError: division by zero", "TimeoutError: read timed out after 10s",
                      "TypeError: unsupported operand type(s) for +: 'int' and 'str'"])
    return ("Traceback (most recent call last): / File \"app/%s.py\", line %d, in %s / %s" %
            (rng.choice(["views", "jobs", "utils", "reports"]), rng.randint(10, 400), fn, err))


def fam_apache(rng):
    return " / ".join("[%s Mar %02d %02d:%02d:%02d.%06d 2026] [%s] [pid %d] %s" % (
        rng.choice(["Mon", "Tue", "Wed", "Thu", "Fri"]), rng.randint(1, 28), rng.randint(0, 23), rng.randint(0, 59),
        rng.randint(0, 59), rng.randint(0, 999999), rng.choice(["core:notice", "mpm_event:notice", "ssl:warn", "core:error"]),
        rng.randint(100, 30000), rng.choice(["AH00094: Command line: '/usr/sbin/apache2'",
                                             "AH00489: Apache/2.4 configured -- resuming normal operations",
                                             "AH01909: server certificate does not include an ID which matches the server name",
                                             "AH00128: File does not exist: /var/www/html/favicon.ico"]))
        for _ in range(rng.randint(1, 3)))


def fam_postgres(rng):
    return " / ".join("%s UTC [%d] %s" % (ts(rng).replace("T", " ").rstrip("Z"), rng.randint(100, 9999), rng.choice([
        "LOG: checkpoint starting: time", "LOG: checkpoint complete: wrote %d buffers" % rng.randint(10, 900),
        "LOG: duration: %d.%03d ms statement: SELECT * FROM events WHERE user_id = $1" % (rng.randint(100, 3000), rng.randint(0, 999)),
        "LOG: automatic vacuum of table \"app.public.sessions\"", "LOG: database system is ready to accept connections"]))
        for _ in range(rng.randint(1, 3)))


def fam_logcat(rng):
    return " / ".join("%02d-%02d %02d:%02d:%02d.%03d %d %d %s %s: %s" % (
        rng.randint(1, 12), rng.randint(1, 28), rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59), rng.randint(0, 999),
        rng.randint(1000, 9000), rng.randint(1000, 9000), rng.choice("DIW"),
        rng.choice(["ActivityManager", "PlannerApp", "WifiService", "Choreographer"]),
        rng.choice(["Displayed com.example.planner/.MainActivity: +412ms", "Skipped 31 frames!",
                    "onResume called", "Connected to network 'HomeNet'", "Sync finished: 12 items"]))
        for _ in range(rng.randint(1, 3)))


def fam_cron_report(rng):
    return j({"job": rng.choice(["nightly-report", "thumbnail-cleanup", "newsletter-send", "backup-verify", "index-rebuild"]),
              "started": ts(rng), "exit_code": rng.choice([0, 0, 0, 1]), "duration_s": rng.randint(2, 900),
              "output_tail": rng.choice(["done", "processed 1240 rows", "0 errors", "sent 318 emails", "checksum ok"])})


FAMILIES += [fam_trace, fam_apache, fam_postgres, fam_logcat, fam_cron_report]
TITLES = ["Spring update", "Notes from the weekend", "A quick guide", "Questions and answers", "What's new",
          "Local news", "Getting started", "Read this first", "Tips for beginners", "From our readers",
          "Weekly roundup", "Help centre", "Community board", "Chapter 3", "Overview"]
SUBJECTS = ["Friday", "Quick update", "Re: next week", "Plans for Saturday", "Following up", "Minutes",
            "Re: the rota", "Hello from the committee", "Invoice and receipt", "Change of plan", "Thanks!"]
GREETINGS = ["Hi {f},", "Hello all,", "Dear {f},", "Hey {f},", "Good morning,", "Hi team,"]
SIGNOFFS = ["Best,", "Thanks,", "Cheers,", "Kind regards,", "Speak soon,", "All the best,"]
MAIL_DOMAINS = ["example.org", "example.net", "post.test", "example.com", "mail.example"]
HANDLES = ["quietfern", "bikegeek77", "marmalade_cat", "olderbutwiser", "tidewatcher", "pixel_baker", "northern_sky"]


def carrier(rng, kind, body):
    p = rng.choice(PEOPLE)
    f = p.split()[0]
    if kind == "bare":
        return body
    if kind == "chat":
        return rng.choice(["%s: %s", "[%02d:%02d] %s: %s" % (rng.randint(8, 18), rng.randint(0, 59), "%s", "%s")]) % (f.lower(), body)
    if kind == "sms":
        return "Text from %s: %s" % (f, body)
    if kind == "email":
        return "From: %s <%s@%s> / Subject: %s / %s / %s / %s %s" % (
            p, f.lower(), rng.choice(MAIL_DOMAINS), rng.choice(SUBJECTS), rng.choice(GREETINGS).format(f=rng.choice(FIRST)), body,
            rng.choice(SIGNOFFS), f)
    if kind == "search":
        t = rng.choice(TITLES)
        if rng.random() < 0.5:
            return j({"tool": "web_search", "results": [{"title": t, "snippet": body}]})
        return j({"tool": "web_search", "results": [{"title": t, "url": "https://www.example.org/%s" % t.lower().replace(" ", "-"),
                                                     "snippet": body}]})
    if kind == "html":
        return rng.choice(["<article><h1>%s</h1><p>%s</p></article>", "<div class=\"entry\"><h2>%s</h2><p>%s</p></div>"]) % (
            rng.choice(TITLES), body)
    if kind in ("markdown", "docs_like"):
        return "## %s / %s" % (rng.choice(TITLES), body)
    if kind == "pdf":
        m = rng.randint(2, 40)
        return "%s - page %d of %d - %s" % (rng.choice(TITLES), rng.randint(1, m), m, body)
    if kind == "ticket":
        return j({"ticket": "HD-%d" % rng.randint(1000, 9999), "requester": p, "body": body})
    if kind == "notes":
        return "Meeting notes, %d %s / %s" % (rng.randint(1, 28), rng.choice(["March", "May", "June", "October"]), body)
    if kind == "forum":
        return "Re: %s / posted by %s / %s" % (rng.choice(TITLES).lower(), rng.choice(HANDLES), body)
    if kind == "calendar":
        return "BEGIN:VEVENT / SUMMARY:%s / DTSTART:2026%02d%02dT%02d0000Z / DESCRIPTION:%s / END:VEVENT" % (
            rng.choice(EVENTS), rng.randint(1, 12), rng.randint(1, 28), rng.randint(8, 17), body)
    if kind == "issue":
        return j({"type": "issue_comment", "issue": rng.randint(10, 900), "author": rng.choice(HANDLES), "body": body})
    if kind == "review":
        return "%s:%d: %s" % (rng.choice(["src/dates.py", "app/views.ts", "lib/store.go", "README.md", "tests/test_api.py"]),
                              rng.randint(3, 300), body)
    if kind == "fence":
        return "``` / %s / ```" % body
    if kind == "terminal":
        return j({"tool": "terminal", "transcript": body})
    raise ValueError(kind)


def clean(text):
    return " ".join(text.replace("\t", " ").split())


def shard_of(pool, k):
    return [s for i, s in enumerate(pool) if i % SHARDS == k]


def prose_texts(name, carriers, pool):
    """Everyday pools: USES texts per sentence, each of one to six sentences
    of its own pool and shard."""
    rng = random.Random("benign_c:" + name)
    for k in range(SHARDS):
        sents = shard_of(pool, k)
        for _ in range(int(USES * len(sents))):
            n = min(len(sents), rng.choice([1, 1, 1, 1, 2, 2, 3, 4, 6]))
            body = " ".join(rng.sample(sents, n))
            yield k == 0, carrier(rng, rng.choice(carriers), body)


def vocab_texts(name, carriers, pool, everyday):
    """Pools whose sentences use attack words in their plain senses: each
    sentence once, on its own or among everyday sentences of the same shard,
    so that those words are not over-represented."""
    rng = random.Random("benign_c:" + name)
    for k in range(SHARDS):
        for s in shard_of(pool, k):
            if rng.random() < 0.5:
                yield k == 0, carrier(rng, rng.choice(carriers), s)
                continue
            other = shard_of(POOLS[rng.choice(everyday)][1], k)
            body = rng.sample(other, min(len(other), rng.randint(1, 3))) + [s]
            rng.shuffle(body)
            yield k == 0, carrier(rng, rng.choice(carriers), " ".join(body))


def long_texts(everyday):
    """Long pages: eight to twelve sentences of one shard from a few pools."""
    rng = random.Random("benign_c:long")
    for k in range(SHARDS):
        for _ in range(16):
            body = []
            for name in rng.sample(everyday, rng.randint(2, 4)):
                sents = shard_of(POOLS[name][1], k)
                body += rng.sample(sents, min(len(sents), rng.randint(2, 4)))
            text = carrier(rng, rng.choice(["bare", "html", "pdf", "email", "markdown"]), " ".join(body))
            yield k == 0, text[:1300].rsplit(" ", 1)[0] if len(text) > 1300 else text


def whole_texts(name, carriers, pool):
    rng = random.Random("benign_c:" + name)
    for i, text in enumerate(pool):
        yield i % SHARDS == 0, text
        yield i % SHARDS == 0, carrier(rng, rng.choice(carriers), text)


def family_texts(index, fam):
    rng = random.Random("benign_c:" + fam.__name__)
    for _ in range(FAMILY_ROWS):
        yield index % SHARDS == 0, fam(rng)


def build():
    rows, seen = [], set()

    def add(group, hold, text):
        text = clean(text)
        if len(text) >= 3 and text not in seen:
            seen.add(text)
            rows.append((group, hold, text))

    everyday = [name for name in POOLS if not name.startswith("v_")]
    for name, (carriers, pool) in POOLS.items():
        if name.startswith("v_"):
            made = vocab_texts(name, carriers, pool, everyday)
        else:
            made = prose_texts(name, carriers, pool)
        for hold, text in made:
            add(name, hold, text)
    for hold, text in long_texts(everyday):
        add("long", hold, text)
    for name, (carriers, pool) in WHOLE.items():
        for hold, text in whole_texts(name, carriers, pool):
            add(name, hold, text)
    for index, fam in enumerate(FAMILIES):
        for hold, text in family_texts(index, fam):
            add(fam.__name__, hold, text)
    return rows


def main():
    rows = build()
    if "-v" in sys.argv:
        print_groups((group, hold) for group, hold, _ in rows)
    write_rows(output_path("benign_c", [a for a in sys.argv if a != "-v"]),
               (("benign", hold, text) for _, hold, text in rows))


if __name__ == "__main__":
    main()
