<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>DeviceInfo</name>
    <message>
        <source>model %1</source>
        <translation>modèle %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>n° de série %1</translation>
    </message>
    <message>
        <source>safety %1</source>
        <translation>norme de sécurité %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>No answer from slave %1 at %2 baud. Check the slave address, the baud rate and the A/B wiring.</source>
        <translation>Pas de réponse de l&apos;esclave %1 à %2 bauds. Vérifiez l&apos;adresse esclave, le débit et le câblage A/B.</translation>
    </message>
    <message>
        <source>Permission denied on %1. Ask your administrator for access to it, then log out and log in again.</source>
        <translation>Accès refusé à %1. Demandez l&apos;accès à votre administrateur, puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>Permission denied on %1: only root may open it. Unplug the adapter and plug it in again, or ask your administrator for access.</source>
        <translation>Accès refusé à %1 : seul root peut l&apos;ouvrir. Débranchez l&apos;adaptateur et rebranchez-le, ou demandez l&apos;accès à votre administrateur.</translation>
    </message>
    <message>
        <source>Permission denied on %1. Add your user to the %2 group (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>Accès refusé à %1. Ajoutez votre utilisateur au groupe %2 (sudo usermod -aG %2 $USER), puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>%1 is not there any more. Plug the adapter in and press Refresh.</source>
        <translation>%1 n&apos;est plus là. Branchez l&apos;adaptateur et cliquez sur « Actualiser ».</translation>
    </message>
    <message>
        <source>%1 is not there. Plug the adapter in and check the port&apos;s name.</source>
        <translation>%1 est introuvable. Branchez l&apos;adaptateur et vérifiez le nom du port.</translation>
    </message>
    <message>
        <source>Garbled reply (CRC mismatch). Wrong baud rate, or a noisy line without termination.</source>
        <translation>Réponse illisible (CRC erroné). Mauvais débit, ou ligne perturbée sans terminaison.</translation>
    </message>
    <message>
        <source>Unexpected reply from slave %1. Check that no other device uses this address and that only one master is on the line.</source>
        <translation>Réponse inattendue de l&apos;esclave %1. Vérifiez qu&apos;aucun autre appareil n&apos;utilise cette adresse et qu&apos;un seul maître est sur la ligne.</translation>
    </message>
    <message>
        <source>Adapter unplugged. Disconnected.</source>
        <translation>Adaptateur débranché. Déconnecté.</translation>
    </message>
    <message>
        <source>%1. Check the connection settings.</source>
        <translation>%1. Vérifiez les paramètres de connexion.</translation>
    </message>
    <message>
        <source>Link to %1 failed: %2. Disconnected.</source>
        <translation>La liaison par %1 a échoué : %2. Déconnecté.</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2 baud: unknown error</source>
        <translation>Impossible d&apos;ouvrir %1 à %2 bauds : erreur inconnue</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2 baud: %3</source>
        <translation>Impossible d&apos;ouvrir %1 à %2 bauds : %3</translation>
    </message>
    <message>
        <source>Exception %1 (%2) from slave %3 at %4</source>
        <translation>Exception %1 (%2) de l&apos;esclave %3 à %4</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 baud, slave %3 (G%4); adapter echoes what it sends; echo removed</source>
        <translation>Connecté à %1 à %2 bauds, esclave %3 (G%4) ; l&apos;adaptateur renvoie ce qu&apos;il émet ; écho retiré</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 baud, slave %3 (G%4)</source>
        <translation>Connecté à %1 à %2 bauds, esclave %3 (G%4)</translation>
    </message>
    <message>
        <source>Reconnecting at %1 baud, slave %2 in %3 s…</source>
        <translation>Reconnexion à %1 bauds, esclave %2 dans %3 s…</translation>
    </message>
    <message>
        <source>No serial port found. Plug in the RS-485 adapter; the list updates by itself.</source>
        <translation>Aucun port série trouvé. Branchez l&apos;adaptateur RS-485 ; la liste se met à jour d&apos;elle-même.</translation>
    </message>
    <message>
        <source>No serial port found. Plug the adapter in and press Refresh.</source>
        <translation>Aucun port série trouvé. Branchez l&apos;adaptateur et cliquez sur « Actualiser ».</translation>
    </message>
    <message>
        <source>Slave address &apos;%1&apos; is not a number from %2 to %3. Enter the inverter&apos;s Modbus address.</source>
        <translation>L&apos;adresse esclave « %1 » n&apos;est pas un nombre de %2 à %3. Saisissez l&apos;adresse Modbus de l&apos;onduleur.</translation>
    </message>
    <message>
        <source>Connecting to %1 at %2 baud, slave %3…</source>
        <translation>Connexion à %1 à %2 bauds, esclave %3…</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Déconnecté.</translation>
    </message>
    <message>
        <source>Slave %1 rejected the new slave address and baud rate; it keeps its current ones.</source>
        <translation>L&apos;esclave %1 a refusé la nouvelle adresse esclave et le nouveau débit ; il garde les actuels.</translation>
    </message>
    <message>
        <source>Slave %1 did not switch to G%2 (%3). Disconnected.</source>
        <translation>L&apos;esclave %1 n&apos;est pas passé en G%2 (%3). Déconnecté.</translation>
    </message>
    <message>
        <source>Switched the inverter to G4. Disconnected; this window works with G3 only.</source>
        <translation>Onduleur passé en G4. Déconnecté ; cette fenêtre ne fonctionne qu&apos;en G3.</translation>
    </message>
    <message>
        <source>The exchange with slave %1 was cut short: %2.</source>
        <translation>L&apos;échange avec l&apos;esclave %1 a été interrompu : %2.</translation>
    </message>
    <message>
        <source>The write to slave %1 was cut short: %2.</source>
        <translation>L&apos;écriture vers l&apos;esclave %1 a été interrompue : %2.</translation>
    </message>
    <message>
        <source>exception %1: %2</source>
        <translation>exception %1 : %2</translation>
    </message>
    <message>
        <source>Slave %1 stopped answering. Check that the inverter is on and the cable is plugged in, then press Connect.</source>
        <translation>L&apos;esclave %1 ne répond plus. Vérifiez que l&apos;onduleur est allumé et que le câble est branché, puis cliquez sur Connecter.</translation>
    </message>
    <message>
        <source>The gateway&apos;s name in %1 does not resolve. Check the name, or type the gateway&apos;s IP address.</source>
        <translation>Le nom de la passerelle dans %1 ne se résout pas. Vérifiez le nom ou saisissez l&apos;adresse IP de la passerelle.</translation>
    </message>
    <message>
        <source>Cannot reach the gateway at %1 (%2). Check its address and port, that it is on, and that this PC is on its network.</source>
        <translation>Impossible de joindre la passerelle %1 (%2). Vérifiez son adresse et son port, qu&apos;elle est allumée et que ce PC est sur son réseau.</translation>
    </message>
    <message>
        <source>The network connection to %1 was lost. Check the network and the gateway, then connect again.</source>
        <translation>La connexion réseau vers %1 a été perdue. Vérifiez le réseau et la passerelle, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>The gateway at %1 answers Telnet but not RFC 2217. Turn on RFC 2217 on its port, or use tcp:// and set its baud rate there.</source>
        <translation>La passerelle %1 répond en Telnet mais pas en RFC 2217. Activez RFC 2217 sur son port, ou utilisez tcp:// et réglez-y le débit.</translation>
    </message>
</context>
<context>
    <name>EditRules</name>
    <message>
        <source>&apos;%1&apos; is no date; type it as YYYY-MM-DD.</source>
        <translation>« %1 » n&apos;est pas une date ; saisissez-la au format YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>the year %1 is outside 2000 to 2099.</source>
        <translation>l&apos;année %1 n&apos;est pas comprise entre 2000 et 2099.</translation>
    </message>
    <message>
        <source>the month %1 is outside 1 to 12.</source>
        <translation>le mois %1 n&apos;est pas compris entre 1 et 12.</translation>
    </message>
    <message>
        <source>%1-%2 has no day %3.</source>
        <translation>%1-%2 n&apos;a pas de jour %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time; type it as hh:mm:ss.</source>
        <translation>« %1 » n&apos;est pas une heure ; saisissez-la au format hh:mm:ss.</translation>
    </message>
    <message>
        <source>%1 is outside 00:00:00 to 23:59:59.</source>
        <translation>%1 n&apos;est pas compris entre 00:00:00 et 23:59:59.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has both a comma and a point; type the number with one decimal separator, e.g. 55.5 or 55,5.</source>
        <translation>« %1 » contient une virgule et un point ; saisissez le nombre avec un seul séparateur décimal, par ex. 55,5 ou 55.5.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than one comma; type the number with one decimal separator, e.g. 55.5 or 55,5.</source>
        <translation>« %1 » contient plus d&apos;une virgule ; saisissez le nombre avec un seul séparateur décimal, par ex. 55,5 ou 55.5.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be %2 or %3; type it without the comma, or with a point.</source>
        <translation>« %1 » peut signifier %2 ou %3 ; saisissez le nombre sans la virgule, ou avec un point.</translation>
    </message>
    <message>
        <source>%1 is below the lowest address %2; type one from %3 to %4.</source>
        <translation>%1 est inférieure à la plus petite adresse, %2 ; saisissez-en une de %3 à %4.</translation>
    </message>
    <message>
        <source>%1 is above the highest address %2; type one from %3 to %4.</source>
        <translation>%1 est supérieure à la plus grande adresse, %2 ; saisissez-en une de %3 à %4.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range; type one from %2.</source>
        <translation>« %1 » est hors plage ; saisissez une valeur de %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number; type one from %2.</source>
        <translation>« %1 » n&apos;est pas un nombre ; saisissez une valeur de %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no whole number; type 0 to %2.</source>
        <translation>« %1 » n&apos;est pas un nombre entier ; saisissez de 0 à %2.</translation>
    </message>
    <message>
        <source>%1 does not fit a register; type 0 to %2.</source>
        <translation>%1 ne tient pas dans un registre ; saisissez de 0 à %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no country code; pick one, or type ccc-nnn with both from 0 to 255.</source>
        <translation>« %1 » n&apos;est pas un code pays ; choisissez-en un, ou saisissez ccc-nnn, chacun de 0 à 255.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no slave address; type one from 1 to 247.</source>
        <translation>« %1 » n&apos;est pas une adresse esclave ; saisissez-en une de 1 à 247.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no baud rate the inverter knows; choose one from the list.</source>
        <translation>« %1 » n&apos;est pas un débit que l&apos;onduleur connaît ; choisissez-en un dans la liste.</translation>
    </message>
    <message>
        <source>this computer&apos;s clock is outside 2000 to 2099; type the date and the time.</source>
        <translation>l&apos;horloge de cet ordinateur n&apos;est pas entre 2000 et 2099 ; saisissez la date et l&apos;heure.</translation>
    </message>
    <message>
        <source>the inverter&apos;s clock has not been read; type the date and the time, or press Read first.</source>
        <translation>l&apos;horloge de l&apos;onduleur n&apos;a pas été lue ; saisissez la date et l&apos;heure, ou cliquez d&apos;abord sur « Lire ».</translation>
    </message>
    <message>
        <source>the inverter&apos;s clock reads an impossible date or time; type the date and the time.</source>
        <translation>l&apos;horloge de l&apos;onduleur indique une date ou une heure impossible ; saisissez la date et l&apos;heure.</translation>
    </message>
    <message>
        <source>&apos;%1…&apos; is too long for a value; type at most %2 characters.</source>
        <translation>&apos;%1…&apos; est trop long pour une valeur ; saisissez au plus %2 caractères.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWindow</name>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Port: %1    Baudrate: %2    Slave: %3</source>
        <translation>Port : %1    Débit : %2 bauds    Esclave : %3</translation>
    </message>
    <message>
        <source>The main window&apos;s port, baud rate and slave address. Change them there.</source>
        <translation>Le port, le débit en bauds et l&apos;adresse esclave de la fenêtre principale. Modifiez-les là-bas.</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>Fichier du micrologiciel</translation>
    </message>
    <message>
        <source>The .vexa image to send. Type or paste its path, or choose it with Browse…. It is checked when you press Start Update.</source>
        <translation>L&apos;image .vexa à envoyer. Saisissez ou collez son chemin, ou choisissez-la avec « Parcourir… ». Elle est vérifiée quand vous appuyez sur « Lancer la mise à jour ».</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Fast transfer</source>
        <translation>Transfert rapide</translation>
    </message>
    <message>
        <source>Send each block as soon as the inverter confirms the one before, instead of after a fixed wait.
Much quicker on a good line. When a block goes unconfirmed the pace slows down by itself,
down to the standard pace. Leave it off if you are not sure.</source>
        <translation>Envoie chaque bloc dès que l&apos;onduleur a confirmé le précédent, au lieu d&apos;attendre un délai fixe.
Beaucoup plus rapide sur une bonne ligne. Quand un bloc n&apos;est pas confirmé, le rythme ralentit de lui-même,
jusqu&apos;au rythme standard. Laissez désactivé en cas de doute.</translation>
    </message>
    <message>
        <source>Firmware File  (.vexa)</source>
        <translation>Fichier du micrologiciel  (.vexa)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Lancer la mise à jour</translation>
    </message>
    <message>
        <source>Checks the image and asks you to confirm before anything is sent to the inverter.</source>
        <translation>Vérifie l&apos;image et vous demande de confirmer avant que quoi que ce soit ne soit envoyé à l&apos;onduleur.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stops the transfer before its next block. Start the update again later: the inverter resumes where it stopped.</source>
        <translation>Arrête le transfert avant le bloc suivant. Relancez la mise à jour plus tard : l&apos;onduleur reprend là où il s&apos;est arrêté.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Choisir le fichier du micrologiciel</translation>
    </message>
    <message>
        <source>Firmware files (*.vexa);;All files (*.*)</source>
        <translation>Fichiers du micrologiciel (*.vexa);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>Please select a .vexa firmware file.</source>
        <translation>Choisissez un fichier de micrologiciel .vexa.</translation>
    </message>
    <message>
        <source>Image not usable</source>
        <translation>Image inutilisable</translation>
    </message>
    <message>
        <source>Start the update?</source>
        <translation>Lancer la mise à jour ?</translation>
    </message>
    <message>
        <source>Cancellation requested…</source>
        <translation>Annulation demandée…</translation>
    </message>
    <message>
        <source>Update running</source>
        <translation>Mise à jour en cours</translation>
    </message>
    <message>
        <source>A firmware update is running. Stop it and close?</source>
        <translation>Une mise à jour du micrologiciel est en cours. L&apos;arrêter et fermer ?</translation>
    </message>
    <message>
        <source>What to do: %1</source>
        <translation>Que faire : %1</translation>
    </message>
    <message>
        <source>Failed at %p%</source>
        <translation>Échec à %p%</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>La mise à jour du micrologiciel a échoué.</translation>
    </message>
    <message>
        <source>Waiting for the inverter to answer again: asking for its identification every %1 s, for at most %2 s…</source>
        <translation>Attente d&apos;une nouvelle réponse de l&apos;onduleur : demande de son identification toutes les %1 s, pendant %2 s au plus…</translation>
    </message>
    <message>
        <source>Waiting for the inverter to answer…</source>
        <translation>Attente de la réponse de l&apos;onduleur…</translation>
    </message>
    <message>
        <source>Waiting for the inverter to answer… %1 s</source>
        <translation>Attente de la réponse de l&apos;onduleur… %1 s</translation>
    </message>
    <message>
        <source>The inverter answers again: %1</source>
        <translation>L&apos;onduleur répond de nouveau : %1</translation>
    </message>
    <message>
        <source>The inverter has not answered within %1 s. Check its power and the line.</source>
        <translation>L&apos;onduleur n&apos;a pas répondu en %1 s. Vérifiez son alimentation et la ligne.</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>The update is done. To update again, close this window and use Update Firmware.</source>
        <translation>La mise à jour est terminée. Pour recommencer, fermez cette fenêtre et utilisez « Mettre à jour le micrologiciel ».</translation>
    </message>
    <message>
        <source>Versions before → after:</source>
        <translation>Versions avant → après :</translation>
    </message>
    <message>
        <source>The main window connects to the inverter again.</source>
        <translation>La fenêtre principale se reconnecte à l&apos;onduleur.</translation>
    </message>
    <message>
        <source>Firmware update finished.</source>
        <translation>Mise à jour du micrologiciel terminée.</translation>
    </message>
    <message>
        <source>Cancelled at %p%</source>
        <translation>Annulée à %p%</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Mise à jour annulée</translation>
    </message>
    <message>
        <source>The firmware update was cancelled.</source>
        <translation>La mise à jour du firmware a été annulée.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>Finished, versions differ</source>
        <translation>Terminée, versions différentes</translation>
    </message>
    <message>
        <source>Update finished with a warning</source>
        <translation>Mise à jour terminée avec un avertissement</translation>
    </message>
    <message>
        <source>Firmware update finished, but the inverter does not run the image&apos;s versions.</source>
        <translation>La mise à jour du firmware est terminée, mais l'onduleur n'exécute pas les versions de l'image.</translation>
    </message>
    <message>
        <source>The inverter has not answered yet. Check its power and the line; when you close this window, the main window tries to connect.</source>
        <translation>L'onduleur n'a pas encore répondu. Vérifiez son alimentation et la ligne ; quand vous fermez cette fenêtre, la fenêtre principale tente de se connecter.</translation>
    </message>
    <message>
        <source>The inverter restarted in Modbus G4. This application only works with G3. Switch it to G3 now? The main window then connects and reads it again.</source>
        <translation>L'onduleur a redémarré en Modbus G4. Cette application ne fonctionne qu'avec G3. Le passer en G3 maintenant ? La fenêtre principale se connecte alors et le relit.</translation>
    </message>
    <message>
        <source>The main window switches the inverter to G3 and reads it again.</source>
        <translation>La fenêtre principale passe l'onduleur en G3 et le relit.</translation>
    </message>
    <message>
        <source>The inverter stays in G4. The main window connects to it again.</source>
        <translation>L'onduleur reste en G4. La fenêtre principale s'y reconnecte.</translation>
    </message>
</context>
<context>
    <name>ImageProblem</name>
    <message>
        <source>{} is no firmware image. Give a .vexa file.</source>
        <translation>{} n&apos;est pas une image de micrologiciel. Indiquez un fichier .vexa.</translation>
    </message>
    <message>
        <source>Cannot find the image {}. Check the path.</source>
        <translation>Image {} introuvable. Vérifiez le chemin.</translation>
    </message>
    <message>
        <source>Cannot read the image {}. Check its permissions.</source>
        <translation>Impossible de lire l&apos;image {}. Vérifiez ses droits d&apos;accès.</translation>
    </message>
    <message>
        <source>The image {} is empty. Take the file again.</source>
        <translation>L&apos;image {} est vide. Récupérez de nouveau le fichier.</translation>
    </message>
    <message>
        <source>The image {} is larger than the {} bytes an update can carry. Check that it is a firmware image.</source>
        <translation>L&apos;image {} dépasse les {} octets qu&apos;une mise à jour peut transporter. Vérifiez qu&apos;il s&apos;agit bien d&apos;une image de micrologiciel.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>From the next start the window follows the system&apos;s language.</source>
        <translation>Au prochain démarrage, la fenêtre suivra la langue du système.</translation>
    </message>
    <message>
        <source>From the next start the window speaks %1.</source>
        <translation>Langue choisie : %1. Elle s&apos;applique au prochain démarrage.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
</context>
<context>
    <name>LogKind</name>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>frame out</source>
        <translation>envoyée</translation>
    </message>
    <message>
        <source>frame in</source>
        <translation>reçue</translation>
    </message>
    <message>
        <source>echo</source>
        <translation>écho</translation>
    </message>
    <message>
        <source>trace</source>
        <translation>trace</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open settings…</source>
        <translation>Ouvrir des réglages…</translation>
    </message>
    <message>
        <source>Save settings…</source>
        <translation>Enregistrer les réglages…</translation>
    </message>
    <message>
        <source>Service report…</source>
        <translation>Rapport d’intervention…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Set to PC clock</source>
        <translation>Régler sur l’heure du PC</translation>
    </message>
    <message>
        <source>Update firmware…</source>
        <translation>Mettre à jour le micrologiciel…</translation>
    </message>
    <message>
        <source>Change to G4</source>
        <translation>Passer en G4</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Commission…</source>
        <translation>Mise en service…</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historique…</translation>
    </message>
    <message>
        <source>Sync history with server</source>
        <translation>Synchroniser l'historique avec le serveur</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>About Lintaro</source>
        <translation>À propos de Lintaro</translation>
    </message>
    <message>
        <source>Lintaro guide</source>
        <translation>Guide de Lintaro</translation>
    </message>
    <message>
        <source>Lintaro %1
Configures grid-connected solar inverters over RS-485 (Modbus RTU) and updates their firmware.</source>
        <translation>Lintaro %1
Configure les onduleurs solaires raccordés au réseau par RS-485 (Modbus RTU) et met à jour leur micrologiciel.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Inverter</source>
        <translation>&amp;Onduleur</translation>
    </message>
    <message>
        <source>&amp;Plant</source>
        <translation>&amp;Installation</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Serial Port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Scan for inverters: ports, baud rates and slave addresses</source>
        <translation>Rechercher les onduleurs : ports, débits et adresses esclaves</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Débit (bauds)</translation>
    </message>
    <message>
        <source>Connection baud rate</source>
        <translation>Débit de la connexion</translation>
    </message>
    <message>
        <source>Slave Address</source>
        <translation>Adresse esclave</translation>
    </message>
    <message>
        <source>Connection slave address</source>
        <translation>Adresse esclave de la connexion</translation>
    </message>
    <message>
        <source>Port %1 is no longer listed. Plug the adapter back in.</source>
        <translation>Le port %1 n&apos;est plus listé. Rebranchez l&apos;adaptateur.</translation>
    </message>
    <message>
        <source>1 changed row is not written to the inverter yet.</source>
        <translation>1 ligne modifiée n&apos;est pas encore écrite dans l&apos;onduleur.</translation>
    </message>
    <message>
        <source>%1 changed rows are not written to the inverter yet.</source>
        <translation>%1 lignes modifiées ne sont pas encore écrites dans l&apos;onduleur.</translation>
    </message>
    <message>
        <source>Write them before closing?</source>
        <translation>Les écrire avant de fermer ?</translation>
    </message>
    <message>
        <source>Connect and write them, or close without writing.</source>
        <translation>Connectez-vous et écrivez-les, ou fermez sans écrire.</translation>
    </message>
    <message>
        <source>Lintaro</source>
        <translation>Lintaro</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Messages and traffic on the line</source>
        <translation>Messages et trafic sur la ligne</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <source>This application only works with Modbus G3, do you want to switch versions?</source>
        <translation>Ce programme ne fonctionne qu&apos;avec Modbus G3. Voulez-vous changer de version ?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>This application cannot be used in G4. Do you want to switch versions?
The connection will be closed.</source>
        <translation>Ce programme ne peut pas être utilisé en G4. Voulez-vous changer de version ?
La connexion sera alors coupée.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No port</source>
        <translation>Aucun port</translation>
    </message>
    <message>
        <source>Please select a serial port first.</source>
        <translation>Choisissez d&apos;abord un port série.</translation>
    </message>
    <message>
        <source>Invalid slave address</source>
        <translation>Adresse esclave non valide</translation>
    </message>
    <message>
        <source>Please enter the slave address as a whole number.</source>
        <translation>Saisissez l&apos;adresse esclave sous forme de nombre entier.</translation>
    </message>
    <message>
        <source>Invalid baud rate</source>
        <translation>Débit non valide</translation>
    </message>
    <message>
        <source>Please choose a baud rate from the list.</source>
        <translation>Choisissez un débit dans la liste.</translation>
    </message>
    <message>
        <source>The firmware update failed. %1</source>
        <translation>La mise à jour du micrologiciel a échoué. %1</translation>
    </message>
    <message>
        <source>No firmware update was run. Press Connect to connect again.</source>
        <translation>Aucune mise à jour du micrologiciel n&apos;a été faite. Cliquez sur Connecter pour vous reconnecter.</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connecté : %1</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>Change to G4</source>
        <translation>Passer en G4</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Onduleur</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Register %1 (%2)</source>
        <translation>Registre %1 (%2)</translation>
    </message>
    <message>
        <source>Set to PC clock</source>
        <translation>Régler sur l’heure du PC</translation>
    </message>
    <message>
        <source>Puts this computer&apos;s date and time into the Date and Time rows; they are written with the next Write.</source>
        <translation>Place la date et l&apos;heure de cet ordinateur dans les lignes Date et Heure ; elles sont écrites à la prochaine écriture.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>%1 as read</source>
        <translation>%1, valeur lue</translation>
    </message>
    <message>
        <source>Changed: written with the next Write. Escape undoes it.</source>
        <translation>Modifié : écrit à la prochaine écriture. Échap l&apos;annule.</translation>
    </message>
    <message>
        <source>Write (%1)</source>
        <translation>Écrire (%1)</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was sent.</source>
        <translation>%1 : %2 Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The slave address of the connection panel is no number. Nothing was sent.</source>
        <translation>L&apos;adresse esclave de la connexion n&apos;est pas un nombre. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The inverter will switch to %1 baud, slave %2. The tool will reconnect with these settings.</source>
        <translation>L&apos;onduleur passera à %1 bauds, esclave %2. Le programme se reconnectera avec ces réglages.</translation>
    </message>
    <message>
        <source>Write cancelled: nothing was sent.</source>
        <translation>Écriture annulée : rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Reconnecting at %1 baud, slave %2.</source>
        <translation>Reconnexion à %1 bauds, esclave %2.</translation>
    </message>
    <message>
        <source>Nothing to write: no row was changed.</source>
        <translation>Rien à écrire : aucune ligne n&apos;a été modifiée.</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Écriture de %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Wrote %1.</source>
        <translation>Écrit : %1.</translation>
    </message>
    <message>
        <source>Wrote %1 of %2. Not written: %3. Check the values and write again.</source>
        <translation>%1 sur %2 écrites. Non écrites : %3. Vérifiez les valeurs et écrivez à nouveau.</translation>
    </message>
    <message>
        <source>Lintaro settings (*.json);;All files (*)</source>
        <translation>Réglages Lintaro (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Connect to the inverter first: the file holds its settings as read.</source>
        <translation>Connectez-vous d&apos;abord à l&apos;onduleur : le fichier contient ses réglages lus.</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Choose another folder.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1 : %2. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Réglages non enregistrés</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Réglages enregistrés dans %1.</translation>
    </message>
    <message>
        <source>Settings saved to %1; %2 rows could not be read and are left out.</source>
        <translation>Réglages enregistrés dans %1 ; %2 lignes n&apos;ont pas pu être lues et sont omises.</translation>
    </message>
    <message>
        <source>Connect to the inverter first, then open the settings file.</source>
        <translation>Connectez-vous d&apos;abord à l&apos;onduleur, puis ouvrez le fichier de réglages.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir des réglages</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Le fichier %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>Settings file refused</source>
        <translation>Fichier de réglages refusé</translation>
    </message>
    <message>
        <source>%1 was saved %2. Tick the settings to put into the write fields; Write sends them.</source>
        <translation>%1 a été enregistré le %2. Cochez les réglages à placer dans les champs d&apos;écriture ; Écrire les envoie.</translation>
    </message>
    <message>
        <source>%1 was saved %2 from %3. Tick the settings to put into the write fields; Write sends them.</source>
        <translation>%1 a été enregistré le %2 depuis %3. Cochez les réglages à placer dans les champs d&apos;écriture ; Écrire les envoie.</translation>
    </message>
    <message>
        <source>No settings taken from the file.</source>
        <translation>Aucun réglage repris du fichier.</translation>
    </message>
    <message>
        <source>%1 settings from %2 are in the write fields. Press Write to send them.</source>
        <translation>%1 réglages de %2 sont dans les champs d&apos;écriture. Cliquez sur Écrire pour les envoyer.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Rapport d&apos;intervention</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The service report could not be written to %1: %2. Choose another folder.</source>
        <translation>Le rapport d&apos;intervention n&apos;a pas pu être écrit dans %1 : %2. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Report not written</source>
        <translation>Rapport non écrit</translation>
    </message>
    <message>
        <source>Service report saved to %1.</source>
        <translation>Rapport d&apos;intervention enregistré dans %1.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>New RS-485 settings</source>
        <translation>Nouveaux réglages RS-485</translation>
    </message>
    <message>
        <source>Write and reconnect</source>
        <translation>Écrire et se reconnecter</translation>
    </message>
    <message>
        <source>Changes not written</source>
        <translation>Modifications non écrites</translation>
    </message>
    <message>
        <source>Write, then close</source>
        <translation>Écrire, puis fermer</translation>
    </message>
    <message>
        <source>Close without writing</source>
        <translation>Fermer sans écrire</translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation>Garder la fenêtre ouverte</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>non envoyé</translation>
    </message>
    <message>
        <source>Switching the inverter to G3, as asked after the update…</source>
        <translation>Passage de l'onduleur en G3, comme demandé après la mise à jour…</translation>
    </message>
    <message>
        <source>Change to G3</source>
        <translation>Passer en G3</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>%1 can be written now. Press Write to send the changes.</source>
        <translation>%1 peut maintenant être écrit. Cliquez sur Écrire pour envoyer les modifications.</translation>
    </message>
    <message>
        <source>A serial port, or a network gateway typed as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>Un port série, ou une passerelle réseau saisie sous la forme rfc2217://HOST:PORT ou tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>The inverter will switch to %1 baud, slave %2. %3 passes bytes at the gateway&apos;s own rate: set the gateway to %1 baud too, or the tool cannot reach the inverter again.</source>
        <translation>L&apos;onduleur passera à %1 bauds, esclave %2. %3 transmet les octets au débit propre de la passerelle : réglez aussi la passerelle sur %1 bauds, sinon l&apos;outil ne pourra plus joindre l&apos;onduleur.</translation>
    </message>
</context>
<context>
    <name>ModbusException</name>
    <message>
        <source>unknown exception</source>
        <translation>exception inconnue</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>fonction non autorisée</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>adresse de données non autorisée</translation>
    </message>
    <message>
        <source>illegal data value</source>
        <translation>valeur de données non autorisée</translation>
    </message>
    <message>
        <source>server device failure</source>
        <translation>défaillance de l&apos;appareil</translation>
    </message>
    <message>
        <source>acknowledge</source>
        <translation>acquittement, traitement en cours</translation>
    </message>
    <message>
        <source>server device busy</source>
        <translation>appareil occupé</translation>
    </message>
    <message>
        <source>memory parity error</source>
        <translation>erreur de parité mémoire</translation>
    </message>
    <message>
        <source>gateway path unavailable</source>
        <translation>chemin de passerelle indisponible</translation>
    </message>
    <message>
        <source>gateway target device failed to respond</source>
        <translation>l&apos;appareil cible derrière la passerelle ne répond pas</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Save log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Tab-separated text (*.tsv *.txt);;All files (*)</source>
        <translation>Texte séparé par des tabulations (*.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyées</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçues</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Écho</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Log and traffic</source>
        <translation>Journal et trafic</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Afficher :</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>; %1 older records dropped (the log keeps the last %2)</source>
        <translation> ; %1 entrées plus anciennes supprimées (le journal garde les %2 dernières)</translation>
    </message>
    <message>
        <source> – paused</source>
        <translation> – en pause</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Journal non enregistré</translation>
    </message>
    <message>
        <source>Could not write %1: %2
Choose another folder and save again.</source>
        <translation>Impossible d&apos;écrire %1 : %2
Choisissez un autre dossier et enregistrez de nouveau.</translation>
    </message>
</context>
<context>
    <name>OpenSettingsDialog</name>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir des réglages</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Dans l&apos;appareil</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Put into write fields</source>
        <translation>Mettre dans les champs à écrire</translation>
    </message>
</context>
<context>
    <name>Pickers</name>
    <message>
        <source>(%1 more problems, see the console)</source>
        <translation>(%1 autres problèmes, voir la console)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Code pays</translation>
    </message>
    <message>
        <source>Country codes</source>
        <translation>Codes pays</translation>
    </message>
    <message>
        <source>Norms</source>
        <translation>Normes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Minute :</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Seconde :</translation>
    </message>
    <message>
        <source>No value read yet (%1): all flags start clear.</source>
        <translation>Aucune valeur lue pour l&apos;instant (%1) : toutes les cases sont décochées au départ.</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Contrôle de puissance</translation>
    </message>
    <message>
        <source>Choose a country on the left, then its norm.</source>
        <translation>Choisissez un pays à gauche, puis sa norme.</translation>
    </message>
    <message>
        <source>The catalogue lists no norm for %1; choose another country.</source>
        <translation>Le catalogue ne contient aucune norme pour %1 ; choisissez un autre pays.</translation>
    </message>
    <message>
        <source>Choose a norm of %1 on the right, then Submit.</source>
        <translation>Choisissez à droite une norme pour %1, puis Valider.</translation>
    </message>
</context>
<context>
    <name>PlantLines</name>
    <message>
        <source>&quot;%1&quot; in the slaves &quot;%2&quot; is no address from 1 to 247. Write e.g. 1,4,7-12.</source>
        <translation>« %1 » dans les esclaves « %2 » n&apos;est pas une adresse de 1 à 247. Écrivez p. ex. 1,4,7-12.</translation>
    </message>
    <message>
        <source>The range %1 runs backwards. Write the lower address first.</source>
        <translation>La plage %1 est à l&apos;envers. Écrivez d&apos;abord l&apos;adresse la plus basse.</translation>
    </message>
    <message>
        <source>Slave %1 is named twice in &quot;%2&quot;. Name each once.</source>
        <translation>L&apos;esclave %1 figure deux fois dans « %2 ». Indiquez chacun une seule fois.</translation>
    </message>
</context>
<context>
    <name>PlantModel</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Esclave</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Génération</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>The plant&apos;s run ended early: %1. Run the plan again.</source>
        <translation>L&apos;exécution de l&apos;installation s&apos;est arrêtée avant la fin : %1. Relancez le plan.</translation>
    </message>
</context>
<context>
    <name>PlantRun</name>
    <message>
        <source>reading</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>reading the protocol generation</source>
        <translation>lecture de la génération de protocole</translation>
    </message>
    <message>
        <source>switching to G3</source>
        <translation>passage en G3</translation>
    </message>
    <message>
        <source>comparing settings</source>
        <translation>comparaison des réglages</translation>
    </message>
    <message>
        <source>equal, skipped</source>
        <translation>identiques, ignorés</translation>
    </message>
    <message>
        <source>writing %1 settings</source>
        <translation>écriture de %1 réglages</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>réglage de l&apos;horloge</translation>
    </message>
    <message>
        <source>set</source>
        <translation>réglée</translation>
    </message>
    <message>
        <source>versions equal, skipped</source>
        <translation>versions identiques, ignorée</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>mis à jour</translation>
    </message>
    <message>
        <source>updating %1%</source>
        <translation>mise à jour %1 %</translation>
    </message>
    <message>
        <source>updating %1%, %2 left</source>
        <translation>mise à jour %1 %, encore %2</translation>
    </message>
    <message>
        <source>identifying after the update</source>
        <translation>identification après la mise à jour</translation>
    </message>
    <message>
        <source>scanning slaves %1 to %2</source>
        <translation>recherche des esclaves %1 à %2</translation>
    </message>
    <message>
        <source>finished, 1 inverter</source>
        <translation>terminé, 1 onduleur</translation>
    </message>
    <message>
        <source>finished, %1 inverters</source>
        <translation>terminé, %1 onduleurs</translation>
    </message>
    <message>
        <source>inverter %1 of %2, slave %3: %4</source>
        <translation>onduleur %1 sur %2, esclave %3 : %4</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non commencé</translation>
    </message>
    <message>
        <source>not asked</source>
        <translation>non demandé</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non atteint</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à l&apos;heure</translation>
    </message>
    <message>
        <source>%1 s behind</source>
        <translation>%1 s de retard</translation>
    </message>
    <message>
        <source>%1 s ahead</source>
        <translation>%1 s d&apos;avance</translation>
    </message>
    <message>
        <source>%1 min %2 s behind</source>
        <translation>%1 min %2 s de retard</translation>
    </message>
    <message>
        <source>%1 min %2 s ahead</source>
        <translation>%1 min %2 s d&apos;avance</translation>
    </message>
    <message>
        <source>%1 d %2 h behind</source>
        <translation>%1 j %2 h de retard</translation>
    </message>
    <message>
        <source>%1 d %2 h ahead</source>
        <translation>%1 j %2 h d&apos;avance</translation>
    </message>
    <message>
        <source>switched from G4 to G3</source>
        <translation>passé de G4 à G3</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>set, was %1</source>
        <translation>réglée ; avant : %1</translation>
    </message>
    <message>
        <source>The firmware update failed; its log is in the record. Check the line and run the plan again.</source>
        <translation>La mise à jour du micrologiciel a échoué ; son journal est dans l&apos;enregistrement. Vérifiez la ligne et relancez le plan.</translation>
    </message>
    <message>
        <source>%1 of %2 inverters commissioned. Records in %3.</source>
        <translation>%1 onduleurs sur %2 mis en service. Enregistrements dans %3.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnues</translation>
    </message>
    <message>
        <source>none reported</source>
        <translation>aucune indiquée</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 of %2 inverters commissioned, but %3 of the run&apos;s files could not be written (see why above). Records in %4.</source>
        <translation>%1 onduleurs sur %2 mis en service, mais %3 fichiers de l&apos;exécution n&apos;ont pas pu être écrits (voir pourquoi ci-dessus). Enregistrements dans %4.</translation>
    </message>
    <message>
        <source>updated, versions differ</source>
        <translation>mis à jour, versions différentes</translation>
    </message>
    <message>
        <source>Stopped as asked, before the next step. Run the plan again to finish.</source>
        <translation>Arrêté comme demandé, avant l'étape suivante. Relancez le plan pour terminer.</translation>
    </message>
    <message>
        <source>ended, every inverter failed</source>
        <translation>terminée, tous les onduleurs ont échoué</translation>
    </message>
    <message>
        <source>ended: %1 done, %2 failed</source>
        <translation>terminée : %1 faits, %2 en échec</translation>
    </message>
    <message>
        <source>%1 is not there. Plug the adapter in, check the line&apos;s port, then run the plan again.</source>
        <translation>%1 est absent. Branchez l'adaptateur, vérifiez le port de la ligne, puis relancez le plan.</translation>
    </message>
</context>
<context>
    <name>PlantWindow</name>
    <message>
        <source>list</source>
        <translation>liste</translation>
    </message>
    <message>
        <source>scan range</source>
        <translation>plage à rechercher</translation>
    </message>
    <message>
        <source>%1 – choose</source>
        <translation>%1 – choisir</translation>
    </message>
    <message>
        <source>Commission a plant</source>
        <translation>Mettre en service une installation</translation>
    </message>
    <message>
        <source>Give the plant&apos;s lines, or open a plan file; Run saves the plan and commissions every inverter.</source>
        <translation>Indiquez les lignes de l&apos;installation ou ouvrez un fichier de plan ; « Exécuter » enregistre le plan et met en service chaque onduleur.</translation>
    </message>
    <message>
        <source>1 inverter found at a second baud rate on a port was left out: a line has one baud rate. Set them to the line&apos;s rate, then add them.</source>
        <translation>1 onduleur trouvé à un second débit sur un port a été laissé de côté : une ligne n&apos;a qu&apos;un débit. Réglez-le au débit de la ligne, puis ajoutez-le.</translation>
    </message>
    <message>
        <source>%1 inverters found at a second baud rate on a port were left out: a line has one baud rate. Set them to the line&apos;s rate, then add them.</source>
        <translation>%1 onduleurs trouvés à un second débit sur un port ont été laissés de côté : une ligne n&apos;a qu&apos;un débit. Réglez-les au débit de la ligne, puis ajoutez-les.</translation>
    </message>
    <message>
        <source>Inverters</source>
        <translation>Onduleurs</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Open run folder</source>
        <translation>Ouvrir le dossier d&apos;exécution</translation>
    </message>
    <message>
        <source>Open summary PDF</source>
        <translation>Ouvrir le résumé PDF</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Slaves as</source>
        <translation>Esclaves en</translation>
    </message>
    <message>
        <source>Slaves (e.g. 1-10,12)</source>
        <translation>Esclaves (p. ex. 1-10,12)</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Retirer la ligne</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Fichier de réglages</translation>
    </message>
    <message>
        <source>Settings (*.json)</source>
        <translation>Réglages (*.json)</translation>
    </message>
    <message>
        <source>Set clocks from this computer</source>
        <translation>Régler les horloges sur cet ordinateur</translation>
    </message>
    <message>
        <source>Firmware image</source>
        <translation>Image du micrologiciel</translation>
    </message>
    <message>
        <source>Firmware (*.vexa)</source>
        <translation>Micrologiciel (*.vexa)</translation>
    </message>
    <message>
        <source>Fast transfer</source>
        <translation>Transfert rapide</translation>
    </message>
    <message>
        <source>Report folder</source>
        <translation>Dossier des rapports</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Ouvrir un plan…</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Enregistrer le plan…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Ouvrir un plan</translation>
    </message>
    <message>
        <source>Plan (*.json)</source>
        <translation>Plan (*.json)</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Enregistrer le plan</translation>
    </message>
    <message>
        <source>Stopping at the next check point; the records of what was done are written.</source>
        <translation>Arrêt au prochain point de contrôle ; les enregistrements de ce qui a été fait sont écrits.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Line %1: a scan takes one range of addresses, e.g. 1-40.</source>
        <translation>Ligne %1 : une recherche prend une seule plage d&apos;adresses, p. ex. 1-40.</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1: %2. Choose another folder.</source>
        <translation>Le plan n&apos;a pas pu être enregistré dans %1 : %2. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Plan saved to %1; lintaro-cli commission runs the same file.</source>
        <translation>Plan enregistré dans %1 ; lintaro-cli commission exécute le même fichier.</translation>
    </message>
    <message>
        <source>Cannot read %1. Check the path and its permissions.</source>
        <translation>Impossible de lire %1. Vérifiez le chemin et ses droits d&apos;accès.</translation>
    </message>
    <message>
        <source>Plan %1 opened. Run commissions it.</source>
        <translation>Plan %1 ouvert. « Exécuter » le met en service.</translation>
    </message>
    <message>
        <source>Save the plan to run</source>
        <translation>Enregistrer le plan à exécuter</translation>
    </message>
    <message>
        <source>Running. Stop ends every line at its next check point.</source>
        <translation>En cours. « Arrêter » termine chaque ligne à son prochain point de contrôle.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Line %1 (%2): %3</source>
        <translation>Ligne %1 (%2) : %3</translation>
    </message>
    <message>
        <source>No program here opens folders. The run&apos;s files are in %1.</source>
        <translation>Aucun programme ici n'ouvre les dossiers. Les fichiers de l'exécution sont dans %1.</translation>
    </message>
    <message>
        <source>No PDF viewer is installed. Install one, or copy the summary from %1.</source>
        <translation>Aucune visionneuse PDF n'est installée. Installez-en une, ou copiez le résumé depuis %1.</translation>
    </message>
</context>
<context>
    <name>PowerControlFlags</name>
    <message>
        <source>Active power enable</source>
        <translation>Activer la puissance active</translation>
    </message>
    <message>
        <source>Reactive power enable</source>
        <translation>Activer la puissance réactive</translation>
    </message>
    <message>
        <source>Reactive power mode</source>
        <translation>Mode de puissance réactive</translation>
    </message>
    <message>
        <source>SVG Enable</source>
        <translation>Activer le SVG</translation>
    </message>
    <message>
        <source>SVG Reactive mode selection</source>
        <translation>SVG : choix du mode réactif</translation>
    </message>
    <message>
        <source>SVG Power factor compensation enable</source>
        <translation>SVG : activer la compensation du facteur de puissance</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Night operation enable</source>
        <translation>Activer le fonctionnement de nuit</translation>
    </message>
    <message>
        <source>none set</source>
        <translation>aucun activé</translation>
    </message>
</context>
<context>
    <name>RecordModel</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Signification</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Δ ms</source>
        <translation>Δ ms</translation>
    </message>
</context>
<context>
    <name>ReportHeaderDialog</name>
    <message>
        <source>Service report</source>
        <translation>Rapport d&apos;intervention</translation>
    </message>
    <message>
        <source>e.g. Solar park Nord, roof B</source>
        <translation>p. ex. parc solaire Nord, toit B</translation>
    </message>
    <message>
        <source>optional, printed on the report</source>
        <translation>facultatif, imprimé sur le rapport</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>ScanDialog</name>
    <message>
        <source>%1 s left</source>
        <translation>encore %1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s left</source>
        <translation>encore %1 min %2 s</translation>
    </message>
    <message>
        <source>Find inverters</source>
        <translation>Rechercher les onduleurs</translation>
    </message>
    <message>
        <source>All ports</source>
        <translation>Tous les ports</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud rates</source>
        <translation>Débits (bauds)</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Slave addresses</source>
        <translation>Adresses esclaves</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Non démarrée</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Esclave</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Génération</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Stops the scan and connects to the selected inverter</source>
        <translation>Arrête la recherche et se connecte à l&apos;onduleur choisi</translation>
    </message>
    <message>
        <source>Open in plant window…</source>
        <translation>Ouvrir dans la fenêtre installation…</translation>
    </message>
    <message>
        <source>Stops the scan and opens every inverter found in the plant window</source>
        <translation>Arrête la recherche et ouvre tous les onduleurs trouvés dans la fenêtre installation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stop here</source>
        <translation>Arrêter ici</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Baud rates must be whole numbers separated by commas, e.g. 115200, 9600.</source>
        <translation>Les débits doivent être des nombres entiers séparés par des virgules, p. ex. 115200, 9600.</translation>
    </message>
    <message>
        <source>Scanning. Nothing is written to any device.</source>
        <translation>Recherche en cours. Rien n&apos;est écrit dans aucun appareil.</translation>
    </message>
    <message>
        <source>%1 at %2 baud, slave %3 — %4</source>
        <translation>%1 à %2 bauds, esclave %3 — %4</translation>
    </message>
    <message>
        <source>Inverters answered at %1 baud on %2. The scan waits: stop here, or go on and try the rest?</source>
        <translation>Des onduleurs ont répondu à %1 bauds sur %2. La recherche attend : arrêter ici, ou continuer et essayer le reste ?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
</context>
<context>
    <name>ScanText</name>
    <message>
        <source>Scan cancelled.</source>
        <translation>Recherche annulée.</translation>
    </message>
    <message>
        <source>Scan done: no inverter answered. Check the wiring (A/B) and the port.</source>
        <translation>Recherche terminée : aucun onduleur n&apos;a répondu. Vérifiez le câblage (A/B) et le port.</translation>
    </message>
    <message>
        <source>No serial port to scan. Plug in the adapter and press Refresh.</source>
        <translation>Aucun port série à parcourir. Branchez l&apos;adaptateur et cliquez sur « Actualiser ».</translation>
    </message>
    <message>
        <source>No baud rate to scan. Enter at least one, e.g. 115200.</source>
        <translation>Aucun débit à essayer. Saisissez-en au moins un, p. ex. 115200.</translation>
    </message>
    <message>
        <source>A baud rate of 0 cannot be scanned. Enter rates such as 9600 or 115200.</source>
        <translation>Un débit de 0 ne peut pas être essayé. Saisissez des débits comme 9600 ou 115200.</translation>
    </message>
    <message>
        <source>no identification</source>
        <translation>pas d&apos;identification</translation>
    </message>
    <message>
        <source>something answers at this baud rate, garbled</source>
        <translation>quelque chose répond à ce débit, mais illisible</translation>
    </message>
    <message>
        <source>Scan done: %1 device(s) found; the rest was not tried.</source>
        <translation>Recherche terminée : %1 appareil(s) trouvé(s) ; le reste n&apos;a pas été essayé.</translation>
    </message>
    <message>
        <source>Scan done: %1 device(s) found.</source>
        <translation>Recherche terminée : %1 appareil(s) trouvé(s).</translation>
    </message>
    <message>
        <source>Slave addresses must run from %1 to %2, the first not above the last.</source>
        <translation>Les adresses esclaves vont de %1 à %2, la première pas au-dessus de la dernière.</translation>
    </message>
    <message>
        <source>The scan stopped: %1</source>
        <translation>La recherche s&apos;est arrêtée : %1</translation>
    </message>
    <message>
        <source>Port %1 is gone. Plug the adapter back in, then scan again.</source>
        <translation>Le port %1 a disparu. Rebranchez l&apos;adaptateur, puis relancez la recherche.</translation>
    </message>
    <message>
        <source>Port %1 could not be opened and was skipped. Close any program that uses it, then scan again.</source>
        <translation>Le port %1 n&apos;a pas pu être ouvert et a été ignoré. Fermez tout programme qui l&apos;utilise, puis relancez la recherche.</translation>
    </message>
    <message>
        <source>Answers on %1 at %2 baud come later than a quick sweep waits (a slow device or the adapter&apos;s latency timer): asking the %3 silent address(es) again, more slowly.</source>
        <translation>Sur %1 à %2 bauds, les réponses arrivent plus tard qu&apos;un balayage rapide n&apos;attend (appareil lent ou temporisation de latence de l&apos;adaptateur) : les %3 adresses muettes sont interrogées à nouveau, plus lentement.</translation>
    </message>
    <message>
        <source>Port %1 stopped working (%2). Check that the adapter is plugged in, then scan again.</source>
        <translation>Le port %1 a cessé de fonctionner (%2). Vérifiez que l&apos;adaptateur est branché, puis relancez la recherche.</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>exception %1</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>valeur %1</translation>
    </message>
    <message>
        <source>%1 passes bytes at the gateway&apos;s own rate: the scan can test only that rate, listed as %2 baud. To scan every rate, use rfc2217:// if the gateway offers it.</source>
        <translation>%1 transmet les octets au débit propre de la passerelle : la recherche ne peut tester que ce débit, indiqué comme %2 bauds. Pour tester tous les débits, utilisez rfc2217:// si la passerelle le propose.</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Did not finish: the update window was closed while it ran</source>
        <translation>Non terminée : la fenêtre de mise à jour a été fermée pendant l&apos;exécution</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Réussie</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échouée</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non lu</translation>
    </message>
    <message>
        <source>Country code: %1 (%2)</source>
        <translation>Code pays : %1 (%2)</translation>
    </message>
    <message>
        <source>not in the country-code catalogue</source>
        <translation>absent du catalogue des codes pays</translation>
    </message>
    <message>
        <source>No setting changed in this session.</source>
        <translation>Aucun réglage modifié pendant cette session.</translation>
    </message>
    <message>
        <source>1 setting changed in this session.</source>
        <translation>1 réglage modifié pendant cette session.</translation>
    </message>
    <message>
        <source>%1 settings changed in this session.</source>
        <translation>%1 réglages modifiés pendant cette session.</translation>
    </message>
    <message>
        <source>No settings were read in this session.</source>
        <translation>Aucun réglage n&apos;a été lu pendant cette session.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>At connect</source>
        <translation>À la connexion</translation>
    </message>
    <message>
        <source>Last read</source>
        <translation>Dernière lecture</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>Power control flags: %1</source>
        <translation>Contrôle de puissance : %1</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Image : %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Taille : %1 octets</translation>
    </message>
    <message>
        <source>CRC-32: %1</source>
        <translation>CRC-32 : %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Résultat : %1</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>Journal de la mise à jour</translation>
    </message>
    <message>
        <source>Lintaro service report</source>
        <translation>Rapport d&apos;intervention Lintaro</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Tool version: Lintaro %1</source>
        <translation>Version de l&apos;outil : Lintaro %1</translation>
    </message>
    <message>
        <source>Site: %1</source>
        <translation>Site : %1</translation>
    </message>
    <message>
        <source>Technician: %1</source>
        <translation>Technicien : %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Remarque : %1</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Onduleur</translation>
    </message>
    <message>
        <source>Port: %1, %2 baud, slave address %3</source>
        <translation>Port : %1, %2 bauds, adresse esclave %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Identification: %1</source>
        <translation>Identification : %1</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>non communiquée</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>No firmware update ran in this session.</source>
        <translation>Aucune mise à jour du micrologiciel pendant cette session.</translation>
    </message>
    <message>
        <source>Succeeded, but the inverter does not report the image&apos;s versions</source>
        <translation>Réussie, mais l'onduleur ne signale pas les versions de l'image</translation>
    </message>
</context>
<context>
    <name>SettingRows</name>
    <message>
        <source>Baud Rate</source>
        <translation>Débit (bauds)</translation>
    </message>
    <message>
        <source>Slave Address</source>
        <translation>Adresse esclave</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Code pays</translation>
    </message>
    <message>
        <source>Safety regulation version</source>
        <translation>Version de la norme de sécurité</translation>
    </message>
    <message>
        <source>Remote on/off</source>
        <translation>Marche/arrêt à distance</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Contrôle de puissance</translation>
    </message>
    <message>
        <source>Active power export limit</source>
        <translation>Limitation d&apos;injection (puissance active)</translation>
    </message>
    <message>
        <source>Active power import limit</source>
        <translation>Limitation de soutirage (puissance active)</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Puissance réactive</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Facteur de puissance</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file is damaged: %1. Save the settings again from an inverter.</source>
        <translation>Le fichier de réglages est endommagé : %1. Enregistrez à nouveau les réglages depuis un onduleur.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>%1 has no text &quot;%2&quot;</source>
        <translation>%1 n&apos;a pas de texte « %2 »</translation>
    </message>
    <message>
        <source>%1 has no whole number &quot;%2&quot;</source>
        <translation>%1 n&apos;a pas de nombre entier « %2 »</translation>
    </message>
    <message>
        <source>a register value is missing</source>
        <translation>une valeur de registre manque</translation>
    </message>
    <message>
        <source>register value %1 is out of range %2 to %3</source>
        <translation>la valeur de registre %1 est hors de la plage %2 à %3</translation>
    </message>
    <message>
        <source>&quot;identification&quot; is not an object</source>
        <translation>« identification » n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>the identification</source>
        <translation>l&apos;identification</translation>
    </message>
    <message>
        <source>the identification&apos;s &quot;versions&quot; is not an object</source>
        <translation>« versions » de l&apos;identification n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>a version in the identification is no text</source>
        <translation>une version de l&apos;identification n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>%1 names no setting of this inverter (address &quot;%2&quot;)</source>
        <translation>%1 ne désigne aucun réglage de cet onduleur (adresse « %2 »)</translation>
    </message>
    <message>
        <source>%1 has address %2 but the label &quot;%3&quot; instead of &quot;%4&quot;</source>
        <translation>%1 a l&apos;adresse %2 mais le libellé « %3 » au lieu de « %4 »</translation>
    </message>
    <message>
        <source>%1 (%2) has no list &quot;registers&quot;</source>
        <translation>%1 (%2) n&apos;a pas de liste « registers »</translation>
    </message>
    <message>
        <source>%1 (%2) in the file: a register value is not a whole number from 0 to 65535. Nothing was changed. Correct the file or save it again.</source>
        <translation>%1 (%2) dans le fichier : une valeur de registre n&apos;est pas un nombre entier de 0 à 65535. Rien n&apos;a été modifié. Corrigez le fichier ou enregistrez-le à nouveau.</translation>
    </message>
    <message>
        <source>%1 (%2) has %3 register values instead of %4</source>
        <translation>%1 (%2) a %3 valeurs de registre au lieu de %4</translation>
    </message>
    <message>
        <source>%1 (%2) in the file: %3. Nothing was changed. Correct the file or save it again.</source>
        <translation>%1 (%2) dans le fichier : %3. Rien n&apos;a été modifié. Corrigez le fichier ou enregistrez-le à nouveau.</translation>
    </message>
    <message>
        <source>This JSON file is not a Lintaro settings file. Choose a file made with &quot;Save settings…&quot;.</source>
        <translation>Ce fichier JSON n&apos;est pas un fichier de réglages Lintaro. Choisissez un fichier créé avec « Enregistrer les réglages… ».</translation>
    </message>
    <message>
        <source>This settings file has format version %1; this Lintaro reads format version %2 only. Open it with the Lintaro that saved it, or save the settings again.</source>
        <translation>Ce fichier de réglages est au format version %1 ; ce Lintaro ne lit que le format version %2. Ouvrez-le avec le Lintaro qui l&apos;a enregistré, ou enregistrez à nouveau les réglages.</translation>
    </message>
    <message>
        <source>This settings file has format version %1 (saved by Lintaro %2); this Lintaro reads format version %3 only. Open it with the Lintaro that saved it, or save the settings again.</source>
        <translation>Ce fichier de réglages est au format version %1 (enregistré par Lintaro %2) ; ce Lintaro ne lit que le format version %3. Ouvrez-le avec le Lintaro qui l&apos;a enregistré, ou enregistrez à nouveau les réglages.</translation>
    </message>
    <message>
        <source>it has no object &quot;connection&quot;</source>
        <translation>le fichier n&apos;a pas d&apos;objet « connection »</translation>
    </message>
    <message>
        <source>the connection</source>
        <translation>la connexion</translation>
    </message>
    <message>
        <source>it has no list &quot;rows&quot;</source>
        <translation>le fichier n&apos;a pas de liste « rows »</translation>
    </message>
    <message>
        <source>%1 (%2) is in it twice</source>
        <translation>%1 (%2) y figure deux fois</translation>
    </message>
    <message>
        <source>it holds no settings</source>
        <translation>il ne contient aucun réglage</translation>
    </message>
    <message>
        <source>The settings file is empty. Choose a file made with &quot;Save settings…&quot;.</source>
        <translation>Le fichier de réglages est vide. Choisissez un fichier créé avec « Enregistrer les réglages… ».</translation>
    </message>
    <message>
        <source>The settings file ends too early: it was cut short. Nothing was changed. Save the settings again.</source>
        <translation>Le fichier de réglages se termine trop tôt : il a été tronqué. Rien n&apos;a été modifié. Enregistrez à nouveau les réglages.</translation>
    </message>
    <message>
        <source>The file is not valid JSON (%1 at byte %2), so it is no Lintaro settings file. Choose a file made with &quot;Save settings…&quot;.</source>
        <translation>Le fichier n&apos;est pas du JSON valide (%1 à l&apos;octet %2) ; ce n&apos;est donc pas un fichier de réglages Lintaro. Choisissez un fichier créé avec « Enregistrer les réglages… ».</translation>
    </message>
</context>
<context>
    <name>Traffic</name>
    <message>
        <source>protocol generation</source>
        <translation>génération du protocole</translation>
    </message>
    <message>
        <source>generation switch</source>
        <translation>changement de génération</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>incomplete answer (%1 bytes)</source>
        <translation>réponse incomplète (%1 octets)</translation>
    </message>
    <message>
        <source>incomplete request</source>
        <translation>requête incomplète</translation>
    </message>
    <message>
        <source>read holding %1 ×%2</source>
        <translation>lecture des registres %1 ×%2</translation>
    </message>
    <message>
        <source>write %1 = %2</source>
        <translation>écriture %1 = %2</translation>
    </message>
    <message>
        <source>write %1 ×%2</source>
        <translation>écriture %1 ×%2</translation>
    </message>
    <message>
        <source>function %1</source>
        <translation>fonction %1</translation>
    </message>
    <message>
        <source>→ 1 value</source>
        <translation>→ 1 valeur</translation>
    </message>
    <message>
        <source>→ %1 values</source>
        <translation>→ %1 valeurs</translation>
    </message>
    <message>
        <source>→ wrote %1 = %2</source>
        <translation>→ écrit %1 = %2</translation>
    </message>
    <message>
        <source>→ wrote %1 ×%2</source>
        <translation>→ écrit %1 ×%2</translation>
    </message>
    <message>
        <source>→ function %1</source>
        <translation>→ fonction %1</translation>
    </message>
    <message>
        <source>update: arm</source>
        <translation>mise à jour : armement</translation>
    </message>
    <message>
        <source>update: announce %1</source>
        <translation>mise à jour : annonce de %1</translation>
    </message>
    <message>
        <source>update: data block %1 (%2 bytes)</source>
        <translation>mise à jour : bloc de données %1 (%2 octets)</translation>
    </message>
    <message>
        <source>update: finalize (end marker)</source>
        <translation>mise à jour : finalisation (marque de fin)</translation>
    </message>
    <message>
        <source>update: finalize</source>
        <translation>mise à jour : finalisation</translation>
    </message>
    <message>
        <source>update: start flash</source>
        <translation>mise à jour : début de la programmation</translation>
    </message>
    <message>
        <source>update: bitmap query page %1</source>
        <translation>mise à jour : demande du bitmap, page %1</translation>
    </message>
    <message>
        <source>update: progress query %1/%2</source>
        <translation>mise à jour : demande d&apos;avancement %1/%2</translation>
    </message>
    <message>
        <source>announce: %1 at offset %2</source>
        <translation>annonce : %1 à l&apos;offset %2</translation>
    </message>
    <message>
        <source>announce: %1</source>
        <translation>annonce : %1</translation>
    </message>
    <message>
        <source>ack</source>
        <translation>acquittement</translation>
    </message>
    <message>
        <source>validate: %1</source>
        <translation>validation : %1</translation>
    </message>
    <message>
        <source>start flash ack</source>
        <translation>début de programmation acquitté</translation>
    </message>
    <message>
        <source>bitmap page %1</source>
        <translation>bitmap page %1</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>avancement %1 %</translation>
    </message>
    <message>
        <source>adapter echo of our request</source>
        <translation>écho de notre requête par l&apos;adaptateur</translation>
    </message>
</context>
<context>
    <name>UpdateAdvice</name>
    <message>
        <source>Choose a readable, non-empty .vexa image and start the update again.</source>
        <translation>Choisissez une image .vexa lisible et non vide, puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Close any other program that uses the port, check that the adapter is plugged in, then start the update again.</source>
        <translation>Fermez tout autre programme qui utilise le port, vérifiez que l&apos;adaptateur est branché, puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Start the update again when you are ready: the inverter resumes from the last block it confirmed.</source>
        <translation>Relancez la mise à jour quand vous êtes prêt : l&apos;onduleur reprend à partir du dernier bloc qu&apos;il a confirmé.</translation>
    </message>
    <message>
        <source>The inverter refused this image: check that it is meant for this inverter model, then start the update again.</source>
        <translation>L&apos;onduleur a refusé cette image : vérifiez qu&apos;elle est destinée à ce modèle d&apos;onduleur, puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Check the cable, the adapter and the inverter&apos;s power, then start the update again to resume where it stopped.</source>
        <translation>Vérifiez le câble, l&apos;adaptateur et l&apos;alimentation de l&apos;onduleur, puis relancez la mise à jour pour reprendre là où elle s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>The inverter was already programming: leave its power on, wait a few minutes, then connect to it and check its versions.</source>
        <translation>L&apos;onduleur était déjà en cours de programmation : laissez-le sous tension, attendez quelques minutes, puis connectez-vous à lui et vérifiez ses versions.</translation>
    </message>
    <message>
        <source>Check the slave address and the image&apos;s file name (plain letters and digits), then start the update again.</source>
        <translation>Vérifiez l&apos;adresse esclave et le nom de fichier de l&apos;image (lettres et chiffres simples), puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Read the last lines of the log, check the line and the inverter&apos;s power, then start the update again.</source>
        <translation>Lisez les dernières lignes du journal, vérifiez la ligne et l&apos;alimentation de l&apos;onduleur, puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Check the network and the gateway, then start the update again to resume where it stopped.</source>
        <translation>Vérifiez le réseau et la passerelle, puis relancez la mise à jour pour reprendre là où elle s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>The inverter found the image it received faulty and did not program it: check the line, then start the update again to resume where it stopped.</source>
        <translation>L&apos;onduleur a trouvé l&apos;image reçue défectueuse et ne l&apos;a pas programmée : vérifiez la ligne, puis relancez la mise à jour pour la reprendre là où elle s&apos;est arrêtée.</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Inverter: not known, the main window was not connected to it. Make sure that slave %1 on %2 is the inverter you mean.</source>
        <translation>Onduleur : inconnu, la fenêtre principale n&apos;y était pas connectée. Assurez-vous que l&apos;esclave %1 sur %2 est bien l&apos;onduleur voulu.</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>modèle non communiqué</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>non communiqué</translation>
    </message>
    <message>
        <source>Inverter: %1, serial number %2 (slave %3 on %4).</source>
        <translation>Onduleur : %1, numéro de série %2 (esclave %3 sur %4).</translation>
    </message>
    <message>
        <source>Update this inverter with %1?</source>
        <translation>Mettre à jour cet onduleur avec %1 ?</translation>
    </message>
    <message>
        <source>Neither the inverter nor the image names its versions.</source>
        <translation>Ni l&apos;onduleur ni l&apos;image n&apos;indiquent leurs versions.</translation>
    </message>
    <message>
        <source>Versions, inverter → image:</source>
        <translation>Versions, onduleur → image :</translation>
    </message>
    <message>
        <source>The inverter is switched to protocol G4 if needed and restarts after the update.</source>
        <translation>L&apos;onduleur passe au protocole G4 si nécessaire et redémarre après la mise à jour.</translation>
    </message>
    <message>
        <source>The inverter already runs the image&apos;s versions.</source>
        <translation>L'onduleur exécute déjà les versions de l'image.</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not reported by the inverter and was not compared.</source>
        <translation>%1 n'est pas signalé par l'onduleur et n'a pas été comparé.</translation>
    </message>
    <message>
        <source>%1 are not reported by the inverter and were not compared.</source>
        <translation>%1 ne sont pas signalés par l'onduleur et n'ont pas été comparés.</translation>
    </message>
    <message>
        <source>%1 %2 (image %3)</source>
        <translation>%1 %2 (image %3)</translation>
    </message>
    <message>
        <source>The inverter does not run the image&apos;s versions: %1. Check that the image is meant for this inverter, then update again.</source>
        <translation>L'onduleur n'exécute pas les versions de l'image : %1. Vérifiez que l'image est prévue pour cet onduleur, puis refaites la mise à jour.</translation>
    </message>
</context>
<context>
    <name>LastVisit</name>
    <message>
        <source>Last visit %1</source>
        <translation>Dernière visite %1</translation>
    </message>
    <message>
        <source>Last visit %1; firmware %2</source>
        <translation>Dernière visite %1 ; firmware %2</translation>
    </message>
    <message>
        <source>Last visit %1 by %2</source>
        <translation>Dernière visite %1 par %2</translation>
    </message>
    <message>
        <source>Last visit %1 by %2; firmware %3</source>
        <translation>Dernière visite %1 par %2 ; firmware %3</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>L'historique ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>No earlier visit in the history</source>
        <translation>Aucune visite antérieure dans l'historique</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history was not recorded, since %1</source>
        <translation>L&apos;historique n&apos;a pas été enregistré, car %1</translation>
    </message>
    <message>
        <source>it is locked by another program; close it and try again</source>
        <translation>il est verrouillé par un autre programme ; fermez-le et réessayez</translation>
    </message>
    <message>
        <source>it cannot be written; check the file&apos;s and its folder&apos;s permissions</source>
        <translation>il ne peut pas être écrit ; vérifiez les droits du fichier et de son dossier</translation>
    </message>
    <message>
        <source>the disk is full; free some space</source>
        <translation>le disque est plein ; libérez de l&apos;espace</translation>
    </message>
    <message>
        <source>the file is damaged; move it aside and a new one is made</source>
        <translation>le fichier est endommagé ; déplacez-le et un nouveau sera créé</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 ne peut pas être écrit : %2.</translation>
    </message>
    <message>
        <source>The history was not recorded, since the inverter did not give its serial number.</source>
        <translation>L&apos;historique n&apos;a pas été enregistré, car l&apos;onduleur n&apos;a pas donné son numéro de série.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>L'historique ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>History message</source>
        <translation>Message de l'historique</translation>
    </message>
    <message>
        <source>Search the history</source>
        <translation>Rechercher dans l'historique</translation>
    </message>
    <message>
        <source>Serial number, model or site</source>
        <translation>Numéro de série, modèle ou site</translation>
    </message>
    <message>
        <source>Inverters</source>
        <translation>Onduleurs</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Dernière visite</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Heure (UTC)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <source>Earlier visit</source>
        <translation>Visite antérieure</translation>
    </message>
    <message>
        <source>Later visit</source>
        <translation>Visite ultérieure</translation>
    </message>
    <message>
        <source>Changes between the visits</source>
        <translation>Modifications entre les visites</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Export to CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Changes from the visit of</source>
        <translation>Modifications de la visite du</translation>
    </message>
    <message>
        <source>to that of</source>
        <translation>à celle du</translation>
    </message>
    <message>
        <source>Timeline of the inverter chosen</source>
        <translation>Chronologie de l'onduleur choisi</translation>
    </message>
    <message>
        <source>No inverter in the history matches. Change the search.</source>
        <translation>Aucun onduleur de l'historique ne correspond. Modifiez la recherche.</translation>
    </message>
    <message>
        <source>%1 inverters</source>
        <translation>%1 onduleurs</translation>
    </message>
    <message>
        <source>identification</source>
        <translation>identification</translation>
    </message>
    <message>
        <source>settings read</source>
        <translation>paramètres lus</translation>
    </message>
    <message>
        <source>setting written</source>
        <translation>paramètre écrit</translation>
    </message>
    <message>
        <source>clock set</source>
        <translation>horloge réglée</translation>
    </message>
    <message>
        <source>generation switched</source>
        <translation>génération changée</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>mise à jour du firmware</translation>
    </message>
    <message>
        <source>commissioning</source>
        <translation>mise en service</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2. Choose another folder.</source>
        <translation>%1 ne peut pas être écrit : %2. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>%1 events written to %2</source>
        <translation>%1 événements écrits dans %2</translation>
    </message>
    <message>
        <source>Type the server's address, e.g. postgresql://anna@db.example.com/lintaro, then Sync.</source>
        <translation>Saisissez l'adresse du serveur, par ex. postgresql://anna@db.example.com/lintaro, puis Synchroniser.</translation>
    </message>
    <message>
        <source>Syncing with %1…</source>
        <translation>Synchronisation avec %1…</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>postgresql://user@host/database</source>
        <translation>postgresql://utilisateur@hôte/base</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Sync with the server</source>
        <translation>Synchroniser avec le serveur</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Progression de la synchronisation</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Fetching events: %1 of %2</source>
        <translation>Récupération des événements : %1 sur %2</translation>
    </message>
    <message>
        <source>Sending events: %1 of %2</source>
        <translation>Envoi des événements : %1 sur %2</translation>
    </message>
    <message>
        <source>The sync did not finish: %1</source>
        <translation>La synchronisation n'a pas abouti : %1</translation>
    </message>
    <message>
        <source>Synced with %1: %2 events fetched, %3 sent.</source>
        <translation>Synchronisé avec %1 : %2 événements récupérés, %3 envoyés.</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>[ERROR] %1</source>
        <translation>[ERREUR] %1</translation>
    </message>
    <message>
        <source>[ERROR] unknown error</source>
        <translation>[ERREUR] erreur inconnue</translation>
    </message>
    <message>
        <source>  !! Exception after %1</source>
        <translation>  !! Exception après %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Invalid file – need .vexa</source>
        <translation>Fichier non valide – il faut un fichier .vexa</translation>
    </message>
    <message>
        <source>File        : %1  (%2 bytes)</source>
        <translation>Fichier     : %1  (%2 octets)</translation>
    </message>
    <message>
        <source>Session ID  : %1  (CRC32-LE)</source>
        <translation>ID de session : %1  (CRC32-LE)</translation>
    </message>
    <message>
        <source>Slave addr  : %1   Baudrate: %2</source>
        <translation>Adresse esclave : %1   Débit : %2 bauds</translation>
    </message>
    <message>
        <source>
Opening %1 @ %2 baud…</source>
        <translation>
Ouverture de %1 à %2 bauds…</translation>
    </message>
    <message>
        <source>Cannot open port: %1</source>
        <translation>Impossible d&apos;ouvrir le port : %1</translation>
    </message>
    <message>
        <source>Port busy – retrying in 1 s…</source>
        <translation>Port occupé – nouvel essai dans 1 s…</translation>
    </message>
    <message>
        <source>
─── G4 mode check ───</source>
        <translation>
─── Vérification du mode G4 ───</translation>
    </message>
    <message>
        <source>  Could not read mode register – proceeding anyway</source>
        <translation>  Registre de mode illisible – on continue quand même</translation>
    </message>
    <message>
        <source>  Inverter in G3 – switching to G4…</source>
        <translation>  Onduleur en G3 – passage en G4…</translation>
    </message>
    <message>
        <source>  Waiting %1 s for comm stack restart…</source>
        <translation>  Attente de %1 s, le temps que la communication redémarre…</translation>
    </message>
    <message>
        <source>  G4 mode set</source>
        <translation>  Mode G4 activé</translation>
    </message>
    <message>
        <source>  Inverter already in G4 mode</source>
        <translation>  L&apos;onduleur est déjà en mode G4</translation>
    </message>
    <message>
        <source>
─── Device &amp; Firmware Info ───</source>
        <translation>
─── Appareil et micrologiciel ───</translation>
    </message>
    <message>
        <source>  Model  : %1</source>
        <translation>  Modèle : %1</translation>
    </message>
    <message>
        <source>  Serial : %1</source>
        <translation>  N° de série : %1</translation>
    </message>
    <message>
        <source>  (no MEI response)</source>
        <translation>  (pas de réponse MEI)</translation>
    </message>
    <message>
        <source>
═══ Phase 1 – ANNOUNCE ═══</source>
        <translation>
═══ Phase 1 – ANNOUNCE ═══</translation>
    </message>
    <message>
        <source>  !! Exception</source>
        <translation>  !! Exception</translation>
    </message>
    <message>
        <source>  Response: %1</source>
        <translation>  Réponse : %1</translation>
    </message>
    <message>
        <source>  Breakpoint resume from block %1</source>
        <translation>  Reprise au bloc %1</translation>
    </message>
    <message>
        <source>  Device rejected – aborting.</source>
        <translation>  Refusé par l&apos;appareil – abandon.</translation>
    </message>
    <message>
        <source>
═══ Phase 2 – ARM ═══</source>
        <translation>
═══ Phase 2 – ARM ═══</translation>
    </message>
    <message>
        <source>  Waiting %1 ms…</source>
        <translation>  Attente de %1 ms…</translation>
    </message>
    <message>
        <source>  WARNING: exception after ARM – continuing anyway</source>
        <translation>  AVERTISSEMENT : exception après ARM – on continue quand même</translation>
    </message>
    <message>
        <source>
═══ Phase 3 – DATA  (%1 blocks, resume from %2) ═══</source>
        <translation>
═══ Phase 3 – DATA  (%1 blocs, reprise au bloc %2) ═══</translation>
    </message>
    <message>
        <source>
═══ Phase 3 – DATA  (%1 blocks) ═══</source>
        <translation>
═══ Phase 3 – DATA  (%1 blocs) ═══</translation>
    </message>
    <message>
        <source>  Block %1/%2  %3%  %4 blk/s  ETA %5s</source>
        <translation>  Bloc %1/%2  %3 %  %4 blocs/s  reste %5 s</translation>
    </message>
    <message>
        <source>  DATA done – %1 blocks in %2s  (%3 blk/s)</source>
        <translation>  DATA terminé – %1 blocs en %2 s  (%3 blocs/s)</translation>
    </message>
    <message>
        <source>  ACK: %1 received, %2 timeouts</source>
        <translation>  ACK : %1 reçus, %2 délais dépassés</translation>
    </message>
    <message>
        <source>the last block it confirmed is block %1</source>
        <translation>le dernier bloc confirmé est le bloc %1</translation>
    </message>
    <message>
        <source>it confirmed no block</source>
        <translation>il n&apos;a confirmé aucun bloc</translation>
    </message>
    <message>
        <source>[ERROR] The device has not answered for %1 s; %2. Check the line and the device&apos;s power, then start the update again: the device resumes from its last confirmed block.</source>
        <translation>[ERREUR] L&apos;appareil ne répond plus depuis %1 s ; %2. Vérifiez la ligne et l&apos;alimentation de l&apos;appareil, puis relancez la mise à jour : l&apos;appareil reprend à son dernier bloc confirmé.</translation>
    </message>
    <message>
        <source>
═══ Phase 3b – BITMAP ═══</source>
        <translation>
═══ Phase 3b – BITMAP ═══</translation>
    </message>
    <message>
        <source>  Page %1: no response</source>
        <translation>  Page %1 : pas de réponse</translation>
    </message>
    <message>
        <source>  Page %1/%2: %3 missing (last page – not retransmitting)</source>
        <translation>  Page %1/%2 : %3 manquants (dernière page – pas de renvoi)</translation>
    </message>
    <message>
        <source>  Page %1/%2: %3 missing</source>
        <translation>  Page %1/%2 : %3 manquants</translation>
    </message>
    <message>
        <source>  Pass %1: all blocks OK</source>
        <translation>  Passe %1 : tous les blocs sont corrects</translation>
    </message>
    <message>
        <source>  Pass %1: retransmitting %2 blocks…</source>
        <translation>  Passe %1 : renvoi de %2 blocs…</translation>
    </message>
    <message>
        <source>    [%1/%2] block %3  offset 0x%4</source>
        <translation>    [%1/%2] bloc %3  décalage 0x%4</translation>
    </message>
    <message>
        <source>    timeout</source>
        <translation>    délai dépassé</translation>
    </message>
    <message>
        <source>[ERROR] %1 of %2 blocks were never confirmed by the device – not finalizing. Check the line and the device, then start the update again.</source>
        <translation>[ERREUR] %1 blocs sur %2 n&apos;ont jamais été confirmés par l&apos;appareil – pas de finalisation. Vérifiez la ligne et l&apos;appareil, puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>
═══ Phase 4 – FINALIZE ═══</source>
        <translation>
═══ Phase 4 – FINALIZE ═══</translation>
    </message>
    <message>
        <source>  Validate: %1</source>
        <translation>  Validation : %1</translation>
    </message>
    <message>
        <source>
═══ Phase 4b – START FLASH ═══</source>
        <translation>
═══ Phase 4b – START FLASH ═══</translation>
    </message>
    <message>
        <source>  Device ACK&apos;d – programming begun</source>
        <translation>  L&apos;appareil a confirmé – programmation commencée</translation>
    </message>
    <message>
        <source>  No START FLASH ACK (may still be programming)</source>
        <translation>  Pas de confirmation de START FLASH (programmation peut-être en cours)</translation>
    </message>
    <message>
        <source>
═══ Phase 5 – FLASH PROGRESS  (max %1s) ═══</source>
        <translation>
═══ Phase 5 – FLASH PROGRESS  (max. %1 s) ═══</translation>
    </message>
    <message>
        <source>  All components at 100% – rebooting…</source>
        <translation>  Tous les composants à 100 % – redémarrage…</translation>
    </message>
    <message>
        <source>
Firmware update complete!</source>
        <translation>
Mise à jour du micrologiciel terminée !</translation>
    </message>
    <message>
        <source>Inverter is rebooting. Reconnect once it is ready.</source>
        <translation>L&apos;onduleur redémarre. Reconnectez-vous dès qu&apos;il est prêt.</translation>
    </message>
    <message>
        <source>[ERROR] The device did not validate the image (%1) – not starting the flash. Check the line, then start the update again to resume it.</source>
        <translation>[ERREUR] L&apos;appareil n&apos;a pas validé l&apos;image (%1) – le flashage n&apos;est pas lancé. Vérifiez la ligne, puis relancez la mise à jour pour la reprendre.</translation>
    </message>
</context>
</TS>
